#pragma once
// An interstitial advert of the SDK, made for one network unit id. Its events come on SDK
// threads.
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

namespace engine {

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  AdEvent<> OnAdLoaded;
  AdEvent<std::string> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Frees the advert on the network side; the object answers nothing afterwards.
  virtual void Destroy() = 0;
};

}  // namespace engine
