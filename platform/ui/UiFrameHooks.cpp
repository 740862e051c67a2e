/*
 * Counts the users of two frame hooks and keeps them on the current runtime while anyone holds
 * them. The first Acquire adds both and the last Release removes them, so the calls must be
 * paired. The count and hook ids live in one static record.
 */
#include "platform/ui/UiFrameHooks.h"

#include "platform/loop/Runtime.h"
#include "platform/loop/Time.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"

namespace engine {
namespace {

struct Hooks {
  Runtime* runtime = nullptr;
  int input = 0;
  int layout = 0;
  int users = 0;
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void UiFrameHooks::Acquire() {
  Hooks& h = State();
  Runtime* now = Runtime::Current();
  if (h.runtime != now) h = Hooks{};  // the loop the hooks were on is gone
  // Only the first user adds hooks, so each phase runs once per frame however many canvases are
  // enabled.
  if (h.users++ > 0 || !now) return;
  h.runtime = now;
  h.input = now->AddFrameHook(FramePhase::Input, [] { RunInputPhase(); });
  h.layout = now->AddFrameHook(FramePhase::Layout, [] { RunLayoutPhase(); });
}

void UiFrameHooks::Release() {
  Hooks& h = State();
  if (h.users == 0 || --h.users > 0) return;
  // A runtime that is no longer current is not touched, as the pointer may be stale.
  if (h.runtime && h.runtime == Runtime::Current()) {
    h.runtime->RemoveFrameHook(h.input);
    h.runtime->RemoveFrameHook(h.layout);
  }
  h = Hooks{};
}

void UiFrameHooks::RunInputPhase() {
  Input::Sample(Time::frameCount(), Time::unscaledDeltaTime());
  if (EventSystem* system = EventSystem::current(); system && system->isActiveAndEnabled()) system->Process();
}

void UiFrameHooks::RunLayoutPhase() { CanvasUpdateRegistry::PerformUpdate(); }

}  // namespace engine
