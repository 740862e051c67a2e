#pragma once
// The iOS proxy of the custom events: the last one made is the single instance, and its native
// entry points raise the proxy's events when a handler is attached.
#include <string>

#include "shell/ads/customevent/ICustomEventProxy.h"

namespace vh::ads::GADCustomEvent::iOS {

class CustomEventProxy final : public ICustomEventProxy {
 public:
  CustomEventProxy();
  ~CustomEventProxy() override;
  CustomEventProxy(const CustomEventProxy&) = delete;
  CustomEventProxy& operator=(const CustomEventProxy&) = delete;

  static CustomEventProxy* Instance();

  void Initial() override {}
  void InitialResponse() override {}
  void StateResponse(const std::string&, vh::AdvertisementManager::ShowAdCallbackState, const CustomEventError&) override {}

  static void OnGADCustomEventInitAdCallback();
  static void OnGADCustomEventLoadAdCallback(const std::string& name);
  static void OnGADCustomEventShowAdCallback(const std::string& name);
};

}  // namespace vh::ads::GADCustomEvent::iOS
