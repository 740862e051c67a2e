#pragma once
// A rewarded advert of the SDK, made for one network unit id. Its events come on SDK threads.
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

namespace engine {

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  AdEvent<> OnAdLoaded;
  AdEvent<std::string> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<std::string> OnAdFailedToShow;
  AdEvent<> OnUserEarnedReward;
  AdEvent<> OnAdClosed;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Frees the advert on the network side; the object answers nothing afterwards.
  virtual void Destroy() = 0;
};

}  // namespace engine
