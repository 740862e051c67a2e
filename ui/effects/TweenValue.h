#pragma once
// Tween settings with the from and to values of a typed tween.
#include <utility>

#include "platform/tween/TypedTweener.h"
#include "ui/effects/TweenValueBase.h"

namespace vh {

template <class T>
struct TweenValue : TweenValueBase {
  T From{};
  T To{};

  TweenValue() = default;
  TweenValue(T from, T to, engine::TweenStyle style, float duration, engine::AnimationCurve curve,
             engine::EaseMethod method, float delay, bool ignoreTimeScale)
      : TweenValueBase(style, duration, std::move(curve), method, delay, ignoreTimeScale), From(from), To(to) {}

  void Apply(engine::TypedTweener<T>& tween) const {
    tween.from = From;
    tween.to = To;
    TweenValueBase::Apply(tween);
  }
  float Length() const { return Delay + Duration; }
};

}  // namespace vh
