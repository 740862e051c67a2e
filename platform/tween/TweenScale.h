#pragma once
// Scales its object between two local scales.
#include "platform/tween/TypedTweener.h"

namespace engine {

class TweenScale : public TypedTweener<Vector3> {
 public:
  TweenScale() {
    from = Vector3::one();
    to = Vector3::one();
  }
  static TweenScale* Begin(GameObject* target, float duration, Vector3 scale) {
    return BeginTo<TweenScale>(target, duration, scale);
  }

  Vector3 value() const override;
  void SetValue(const Vector3& value) override;
};

}  // namespace engine
