#pragma once
// A tween of one value type: from, to, and the value it writes, read and written through two
// virtual accessors.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/UITweener.h"

namespace engine {

inline float TweenLerp(float a, float b, float f) { return a + (b - a) * f; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float f) { return Vector2::LerpUnclamped(a, b, f); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float f) { return Vector3::LerpUnclamped(a, b, f); }
inline Color TweenLerp(Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); }

template <class T>
class TypedTweener : public UITweener {
 public:
  using ValueType = T;

  T from{};
  T to{};

  virtual T value() const = 0;
  virtual void SetValue(const T& value) = 0;

 protected:
  void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(TweenLerp(from, to, factor)); }

  // Typed begin: from the current value to the given one.
  template <class Tween>
  static Tween* BeginTo(GameObject* target, float runDuration, const T& end) {
    Tween* tween = UITweener::Begin<Tween>(target, runDuration);
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = end;
    FinishAtOnceWhenInstant(*tween, runDuration);
    return tween;
  }

  // Typed begin: shows `start` at once, then runs to `end` after the delay.
  template <class Tween>
  static Tween* BeginFromTo(GameObject* target, const T& start, const T& end, float runDuration, float startDelay) {
    Tween* tween = UITweener::Begin<Tween>(target, runDuration);
    if (!tween) return nullptr;
    tween->SetValue(start);
    tween->from = start;
    tween->to = end;
    tween->delay = startDelay;
    tween->duration = runDuration;
    FinishAtOnceWhenInstant(*tween, runDuration);
    return tween;
  }

 private:
  // A tween of no duration shows its end at once and stays off.
  static void FinishAtOnceWhenInstant(UITweener& tween, float runDuration) {
    if (runDuration > 0.0f) return;
    tween.Sample(1.0f, true);
    tween.SetEnabled(false);
  }
};

}  // namespace engine
