/*
 * Overwrites the tween's settings with the stored ones and leaves starting it to the caller.
 */
#include "ui/effects/TweenValueBase.h"

namespace vh {

void TweenValueBase::Apply(engine::UITweener& tween) const {
  tween.style = Style;
  tween.duration = Duration;
  tween.animationCurve = AnimationCurve;
  tween.method = Method;
  tween.delay = Delay;
  tween.ignoreTimeScale = IgnoreTimeScale;
}

}  // namespace vh
