#pragma once
// Plays an advert, or lets an advert ticket take its place. The shell installs the advertiser;
// until it does, no advert can be shown and every request answers false.
#include <functional>
#include <string>

#include "core/switch/ServiceProvider.h"

namespace vh {

class AdvertisementManager {
 public:
  enum class ShowAdCallbackState : int { Open = 1, Click = 2, Close = 3, Given = 4, Abandon = 5 };
  using ShowAdCallback = std::function<void(ShowAdCallbackState state, const std::string&, const std::string&)>;

  static constexpr int kRewardedAd = 0;
  static constexpr int kInterstitialAd = 1;

  // What the shell installs with ServiceProvider<AdvertisementManager::IAdvertiser>.
  class IAdvertiser {
   public:
    virtual ~IAdvertiser() = default;
    // True when an advert (or a ticket in its place) starts and will report to the callback;
    // false when none is ready or one is playing, and the callback is never called then.
    virtual bool ShowADByAdTicked(int adType, ShowAdCallback callback) = 0;
  };

  static bool ShowADByAdTicked(int adType, ShowAdCallback callback) {
    IAdvertiser* advertiser = ServiceProvider<IAdvertiser>::Get();
    return advertiser && advertiser->ShowADByAdTicked(adType, std::move(callback));
  }
};

}  // namespace vh
