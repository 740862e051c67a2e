#include "core/switch/LoadingTimeline.h"

#include "platform/loop/WaitObject.h"

namespace vh {
namespace {

engine::Task Ask(const LoadingStateFunc& phase, LoadingState state) {
  while (phase(state) != WaitReturn::Continue) co_await engine::NextFrame{};
}

}  // namespace

engine::Task RunLoadingTimeline(LoadingStateFunc phase, LoadingTimes times, ILoadingFade& fade) {
  co_await engine::NextFrame{};
  co_await Ask(phase, LoadingState::BeginFadeIn);
  fade.BeginFadeIn(times.FadeInTime);
  co_await engine::WaitForSecondsRealtime(times.FadeInTime);
  // The screen stays covered for the minimum time before the end of the fade-in is asked.
  co_await engine::WaitForSecondsRealtime(times.MinLoadingTime);
  co_await Ask(phase, LoadingState::EndFadeIn);
  co_await Ask(phase, LoadingState::BeginFadeOut);
  fade.BeginFadeOut(times.FadeOutTime);
  co_await engine::WaitForSecondsRealtime(times.FadeOutTime);
  co_await Ask(phase, LoadingState::EndFadeOut);
}

}  // namespace vh
