/*
 * Moves the transform in the space that worldSpace selects. Begin sets that choice before reading
 * the start value, which depends on it.
 */
#include "platform/tween/TweenPosition.h"

#include "platform/object/Transform.h"

namespace engine {

TweenPosition* TweenPosition::Begin(GameObject* target, float duration, Vector3 position, bool worldSpace) {
  TweenPosition* tween = UITweener::Begin<TweenPosition>(target, duration);
  if (!tween) return nullptr;
  tween->worldSpace = worldSpace;  // before the start value is read
  tween->from = tween->value();
  tween->to = position;
  // No time to run: the end position is written now and the tween switched off, without invoking
  // onFinished.
  if (duration <= 0.0f) {
    tween->Sample(1.0f, true);
    tween->SetEnabled(false);
  }
  return tween;
}

Vector3 TweenPosition::value() const { return worldSpace ? transform()->position() : transform()->localPosition(); }

void TweenPosition::SetValue(const Vector3& value) {
  if (worldSpace) transform()->SetPosition(value);
  else transform()->SetLocalPosition(value);
}

}  // namespace engine
