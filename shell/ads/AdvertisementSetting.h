#pragma once
// One configured advertising network for one platform and area.
#include <optional>
#include <string>
#include <vector>

namespace vh::ads {

struct AdvertisementSetting {
  std::string UniqueId;  // AdName + Platform + Area
  std::string AdName;
  std::string Platform;
  std::string Area;
  std::optional<std::string> AppId;  // absent without an AppId element
  bool Enable = false;
  // Absent without an AppId element; only the first two entries are filled.
  std::optional<std::vector<std::string>> RewardedId;
  std::optional<std::vector<std::string>> InterstitialId;
  // The same list for every setting.
  std::vector<std::string> TestDevice;
};

}  // namespace vh::ads
