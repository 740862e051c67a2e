#pragma once
// The native side of the mobile-ads SDK on a device; tests install a fake. Linux has none.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"

namespace engine {

class IMobileAdsNetwork {
 public:
  virtual ~IMobileAdsNetwork() = default;
  // onComplete may run on any thread.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
  virtual void ShowMediationTestSuite(const AdRequest& request) = 0;
};

}  // namespace engine
