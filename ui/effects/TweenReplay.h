#pragma once
// Plays a tween from the start of the given direction: forward from 0, backward from 1. The
// direction is set before the reset, so a backward run after a forward one animates instead
// of ending at once.
#include "platform/tween/UITweener.h"

namespace vh {

inline void ReplayTween(engine::UITweener& tween, bool forward) {
  tween.Play(forward);
  tween.ResetToBeginning();
}

}  // namespace vh
