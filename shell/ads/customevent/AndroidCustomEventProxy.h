#pragma once
// The Android proxy of the custom events; it answers nothing.
#include "shell/ads/customevent/ICustomEventProxy.h"

namespace vh::ads::GADCustomEvent::Android {

class CustomEventProxy final : public ICustomEventProxy {
 public:
  void Initial() override {}
  void InitialResponse() override {}
  void StateResponse(const std::string&, vh::AdvertisementManager::ShowAdCallbackState, const CustomEventError&) override {}
};

}  // namespace vh::ads::GADCustomEvent::Android
