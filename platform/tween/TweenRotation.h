#pragma once
// Turns its object between two local rotations given as Euler angles in degrees.
#include "platform/tween/TypedTweener.h"

namespace engine {

class TweenRotation : public TypedTweener<Vector3> {
 public:
  static TweenRotation* Begin(GameObject* target, float duration, Vector3 eulerDegrees) {
    return BeginTo<TweenRotation>(target, duration, eulerDegrees);
  }

  Vector3 value() const override;
  void SetValue(const Vector3& value) override;
};

}  // namespace engine
