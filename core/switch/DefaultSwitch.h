#pragma once
#include "core/switch/ISwitch.h"

namespace vh {

// Releases the previous target and preloads the new one while the screen is covered; the new
// target finishes its post-load step before the fade-out.
class DefaultSwitch final : public ISwitch {
 public:
  static constexpr float kDefaultMinLoadingTime = 2.0f;

  explicit DefaultSwitch(float minLoadingTime = kDefaultMinLoadingTime) : mMinLoadingTime(minLoadingTime) {}

  WaitReturn OnBeginFadeIn(const TargetPtr& pre, const TargetPtr& target) override;
  // The previous target is released and the caller's action run only at the first call of a
  // switch; the phase is asked again while the new target's Preload waits.
  WaitReturn OnEndFadeIn(const TargetPtr& pre, const TargetPtr& target, const FadeInAction& onFadeInFunc) override;
  WaitReturn OnBeginFadeOut(const TargetPtr& pre, const TargetPtr& target) override;
  WaitReturn OnEndFadeOut(const TargetPtr& pre, const TargetPtr& target) override;
  float MinLoadingTime() const override { return mMinLoadingTime; }

 private:
  int mCall = 0;
  float mMinLoadingTime;
};

}  // namespace vh
