/*
 * Sets a tween's delay before starting it, since playing uses it.
 */
#include "modes/windows/HudRise.h"

namespace vh {

void PlayHudRise(engine::UITweener* tween, float delay) {
  if (!tween) return;
  tween->delay = delay;
  tween->PlayForward();
}

}  // namespace vh
