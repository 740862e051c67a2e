#pragma once
// Moves its object between two positions, local to the parent or in world space.
#include "platform/tween/TypedTweener.h"

namespace engine {

class TweenPosition : public TypedTweener<Vector3> {
 public:
  bool worldSpace = false;

  static TweenPosition* Begin(GameObject* target, float duration, Vector3 position, bool worldSpace = false);

  Vector3 value() const override;
  void SetValue(const Vector3& value) override;
};

}  // namespace engine
