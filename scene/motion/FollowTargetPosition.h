#pragma once
// Moves its object by a multiple of its target's displacement since set-up, in world, local
// or anchored coordinates: a depth effect.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Transform.h"

namespace vh {

class FollowTargetPosition : public engine::Component {
 public:
  enum class FollowType { World = 0, Local = 1, LocalRect = 2 };

  FollowType Type = FollowType::LocalRect;
  engine::Ref<engine::Transform> Target;
  float MoveRate = 1.0f;

  void Awake() override { Initial(); }
  // Records the origins again, after the object or its target was moved.
  void Initial();
  void Update() override;

 private:
  engine::Vector3 mTargetOriginPos;
  engine::Vector3 mMysefOriginPos;
  engine::Vector2 mTargetOriginRectPos;
  engine::Vector2 mMysefOriginRectPos;
  engine::Ref<engine::RectTransform> mTargetRect;
  engine::Ref<engine::RectTransform> mMyselfRect;
};

}  // namespace vh
