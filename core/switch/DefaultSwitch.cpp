/*
 * Answers the phases of a switch between two targets, with mCall marking whether the one-time work
 * of the current switch is done. A null target never holds a phase up.
 */
#include "core/switch/DefaultSwitch.h"

namespace vh {

WaitReturn DefaultSwitch::OnBeginFadeIn(const TargetPtr&, const TargetPtr&) {
  // Without this reset, a reused object would skip the release and the caller's action on its next
  // switch.
  mCall = 0;
  return WaitReturn::Continue;
}

WaitReturn DefaultSwitch::OnEndFadeIn(const TargetPtr& pre, const TargetPtr& target, const FadeInAction& onFadeInFunc) {
  if (mCall == 0) {
    if (pre) pre->Release();
    mCall = 1;
    if (onFadeInFunc) onFadeInFunc();
  }
  return target ? target->Preload() : WaitReturn::Continue;
}

WaitReturn DefaultSwitch::OnBeginFadeOut(const TargetPtr&, const TargetPtr& target) {
  return target ? target->Postload() : WaitReturn::Continue;
}

WaitReturn DefaultSwitch::OnEndFadeOut(const TargetPtr&, const TargetPtr&) { return WaitReturn::Continue; }

}  // namespace vh
