#pragma once
// The mobile-ads SDK as the game calls it. Without an installed network (Linux) initialisation
// never completes and no advert object is made.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/IMobileAdsNetwork.h"

namespace engine {

class MobileAds {
 public:
  // Main thread, at start-up or in tests; null removes it.
  static void SetNetwork(IMobileAdsNetwork* network);
  static IMobileAdsNetwork* Network();

  // On iOS the game pauses while a full-screen advert covers it.
  static void SetiOSAppPauseOnBackground(bool pause);
  static bool iOSAppPauseOnBackground();

  // onComplete may run on any thread; the status the network reports is not handed on.
  static void Initialize(std::function<void()> onComplete);
  // Null without a network.
  static std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId);
  static std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId);
};

}  // namespace engine
