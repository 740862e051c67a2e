/*
 * Leads the static native entry points to the proxy made last, through one file-local pointer.
 * Each entry point turns its call into an event on that proxy.
 */
#include "shell/ads/customevent/iOSCustomEventProxy.h"

namespace vh::ads::GADCustomEvent::iOS {
namespace {

CustomEventProxy* gInstance = nullptr;

}  // namespace

CustomEventProxy::CustomEventProxy() { gInstance = this; }

CustomEventProxy::~CustomEventProxy() {
  // Only the registered proxy clears the pointer: if A is made and then B, destroying A leaves B
  // registered.
  if (gInstance == this) gInstance = nullptr;
}

CustomEventProxy* CustomEventProxy::Instance() { return gInstance; }

void CustomEventProxy::OnGADCustomEventInitAdCallback() {
  // Without a proxy or an attached handler the call is dropped, not queued.
  if (gInstance && !gInstance->OnInitialAd.empty()) gInstance->OnInitialAd(AdEventArgs{});
}

void CustomEventProxy::OnGADCustomEventLoadAdCallback(const std::string& name) {
  if (gInstance && !gInstance->OnLoadAd.empty()) gInstance->OnLoadAd(AdEventArgs{name});
}

void CustomEventProxy::OnGADCustomEventShowAdCallback(const std::string& name) {
  if (gInstance && !gInstance->OnShowAd.empty()) gInstance->OnShowAd(AdEventArgs{name});
}

}  // namespace vh::ads::GADCustomEvent::iOS
