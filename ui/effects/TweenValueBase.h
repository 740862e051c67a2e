#pragma once
// Tween settings kept as editable fields and copied onto a tween before it plays.
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/EaseMethod.h"
#include "platform/tween/TweenStyle.h"
#include "platform/tween/UITweener.h"

namespace vh {

struct TweenValueBase {
  engine::TweenStyle Style = engine::TweenStyle::Once;
  float Duration = 1;
  engine::AnimationCurve AnimationCurve;
  engine::EaseMethod Method = engine::EaseMethod::Linear;
  float Delay = 0;
  bool IgnoreTimeScale = true;

  TweenValueBase() = default;
  TweenValueBase(engine::TweenStyle style, float duration, engine::AnimationCurve curve, engine::EaseMethod method,
                 float delay, bool ignoreTimeScale)
      : Style(style), Duration(duration), AnimationCurve(std::move(curve)), Method(method), Delay(delay),
        IgnoreTimeScale(ignoreTimeScale) {}

  // Style, duration, curve, method, delay and time scale, in this order.
  void Apply(engine::UITweener& tween) const;
};

}  // namespace vh
