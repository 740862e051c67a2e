#pragma once
// A game-side network the mobile-ads SDK could mediate through. Nothing implements it.
#include <functional>
#include <string>

#include "core/advert/AdvertisementManager.h"
#include "shell/ads/customevent/CustomEventError.h"

namespace vh::ads::GADCustomEvent {

class ICustomEvent {
 public:
  using ErrorCallback = std::function<void(const CustomEventError&)>;
  using StateCallback = std::function<void(vh::AdvertisementManager::ShowAdCallbackState)>;

  virtual ~ICustomEvent() = default;
  virtual std::string GetName() const = 0;
  virtual bool Enable() const = 0;
  virtual bool Initial(ErrorCallback callback) = 0;
  virtual void LoadAd(ErrorCallback callback) = 0;
  virtual void ShowAd(StateCallback callback) = 0;
};

}  // namespace vh::ads::GADCustomEvent
