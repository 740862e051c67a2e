#pragma once
// The advertiser of development runs and tests: no network, its units are ready at once and
// show a test advert window. It serves on Linux and the development platforms, never on a
// phone.
#include <memory>
#include <string>

#include "shell/ads/units/AdUnitManager.h"

namespace vh::ads {

class EditorAdvertiser : public AdUnitManager {
 public:
  static constexpr const char* kAdName = "editor";

  std::string AdName() const override { return kAdName; }
  bool SupportPlatform() const override;
  bool Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) override;
  std::shared_ptr<AdUnitBase> NewAdUnit(int type, int id) override;
};

}  // namespace vh::ads
