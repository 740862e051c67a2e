#pragma once
// The switch task of the loading window: it asks the phase function about each phase once per
// frame until the phase may continue, with the fades and the minimum time on real time.
#include "core/switch/LoadingState.h"
#include "platform/loop/Task.h"

namespace vh {

struct LoadingTimes {
  float FadeInTime = 1.0f;
  float MinLoadingTime = 2.0f;
  float FadeOutTime = 4.0f;
};

// What the window shows while the task runs.
class ILoadingFade {
 public:
  virtual ~ILoadingFade() = default;
  virtual void BeginFadeIn(float duration) = 0;
  virtual void BeginFadeOut(float duration) = 0;
};

// The fade lives as long as the task's host (the window itself).
engine::Task RunLoadingTimeline(LoadingStateFunc phase, LoadingTimes times, ILoadingFade& fade);

}  // namespace vh
