#pragma once
// Copies the changes of another object's local position (chosen axes), rotation and scale
// onto its own object each frame; or keeps its scale the inverse of the target's.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace vh {

class FollowTarget : public engine::Component {
 public:
  static constexpr const char* kBothScales = "Both FollowScale and FollowUnscale is true on node:";

  engine::Ref<engine::Transform> Target;
  bool FollowPosX = false;
  bool FollowPosY = false;
  bool FollowPosZ = false;
  bool FollowRotation = false;
  bool FollowScale = false;
  bool FollowUnscale = false;

  void SetTarget(engine::Transform* target);
  void Initial();
  void OnEnable() override { Initial(); }
  void Update() override;

 private:
  engine::Vector3 mPrePosition;
  engine::Quaternion mPreRotation;
  engine::Vector3 mPreScale;
};

}  // namespace vh
