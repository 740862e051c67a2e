#pragma once
// Reads the ad configuration XML into settings by unique id. Only direct children are read at
// each level and names are case-sensitive. A bad document or entry is logged and left out, so
// the login that reads it always goes on.
#include <map>
#include <string>
#include <string_view>

#include "shell/ads/AdvertisementSetting.h"

namespace vh::ads {

inline constexpr const char* kAdConfigUnreadableLog = "AdConfig is not readable XML: ";
inline constexpr const char* kAdConfigBadEnableLog = "AdConfig entry skipped, enable is neither true nor false: ";
inline constexpr const char* kAdConfigDuplicateLog = "AdConfig entry skipped, its id is already configured: ";

using AdvertisementSettingMap = std::map<std::string, AdvertisementSetting>;

AdvertisementSettingMap ReadAdConfig(std::string_view xml);

}  // namespace vh::ads
