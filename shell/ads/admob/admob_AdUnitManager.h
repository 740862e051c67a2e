#pragma once
// The advertiser of the live game, over the mobile-ads SDK: rewarded units for ad type 0,
// interstitial units for ad type 1. It serves on Android and iPhone only.
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/object/Ref.h"
#include "shell/ads/customevent/CustomEventAdapter.h"
#include "shell/ads/units/AdUnitManager.h"

namespace vh::ads {

inline constexpr const char* kAdmobInitialLog = "admob initial.";

class admob_AdUnitManager : public AdUnitManager {
 public:
  static constexpr const char* kAdName = "admob";

  // Set on the component; nothing in the game uses it.
  engine::Ref<GADCustomEvent::CustomEventAdapter> CustomEventAdapter;

  std::string AdName() const override { return kAdName; }
  bool SupportPlatform() const override;
  bool Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) override;
  std::shared_ptr<AdUnitBase> NewAdUnit(int type, int id) override;

  // Not child-directed, "color_bg" "000000", and the configured test devices.
  engine::AdRequest CreateAdRequest() const;
  void MediationTestSuite_init() const;
  void InitialCustomEvent();

 private:
  void OnSdkInitialized();
};

}  // namespace vh::ads
