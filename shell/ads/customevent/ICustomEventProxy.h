#pragma once
// The game's side of the bridge through which the SDK's native mediation would call game-side
// networks, and answers back.
#include <string>

#include "core/advert/AdvertisementManager.h"
#include "platform/object/Delegate.h"
#include "shell/ads/customevent/AdEventArgs.h"
#include "shell/ads/customevent/CustomEventError.h"

namespace vh::ads::GADCustomEvent {

class ICustomEventProxy {
 public:
  engine::Delegate<void(const AdEventArgs&)> OnInitialAd;
  engine::Delegate<void(const AdEventArgs&)> OnLoadAd;
  engine::Delegate<void(const AdEventArgs&)> OnShowAd;

  virtual ~ICustomEventProxy() = default;
  virtual void Initial() = 0;
  virtual void InitialResponse() = 0;
  virtual void StateResponse(const std::string& name, vh::AdvertisementManager::ShowAdCallbackState state,
                             const CustomEventError& error) = 0;
};

}  // namespace vh::ads::GADCustomEvent
