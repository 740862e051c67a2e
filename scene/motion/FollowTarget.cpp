/*
 * Initial, run on enabling and by SetTarget, takes the target's local pose as a baseline; Update
 * applies what has changed since then and moves the baseline on. Position changes are added to the
 * object's current place, so movement it gets from elsewhere is kept.
 */
#include "scene/motion/FollowTarget.h"

#include "platform/log/Debug.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

// The conjugate, which equals the inverse only for unit quaternions.
engine::Quaternion Inverse(const engine::Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

}  // namespace

void FollowTarget::SetTarget(engine::Transform* target) {
  Target = target;
  Initial();
}

void FollowTarget::Initial() {
  engine::Transform* target = Target.get();
  if (!target) return;
  mPrePosition = target->localPosition();
  mPreRotation = target->localRotation();
  mPreScale = target->localScale();
  if (FollowScale && FollowUnscale) engine::Debug::LogError(kBothScales + UIUtility::GetPath(transform()));
}

void FollowTarget::Update() {
  engine::Transform* target = Target.get();
  if (!target) return;
  engine::Transform* self = transform();
  if (FollowPosX || FollowPosY || FollowPosZ) {
    const engine::Vector3 now = target->localPosition();
    const engine::Vector3 change{FollowPosX ? now.x - mPrePosition.x : 0.0f, FollowPosY ? now.y - mPrePosition.y : 0.0f,
                                 FollowPosZ ? now.z - mPrePosition.z : 0.0f};
    // All three axes move on, so an axis that is not followed builds up no jump while another one
    // is.
    mPrePosition = now;
    self->SetLocalPosition(self->localPosition() + change);
  }
  if (FollowRotation && !(target->localRotation() == mPreRotation)) {
    const engine::Quaternion change = target->localRotation() * Inverse(mPreRotation);
    mPreRotation = target->localRotation();
    self->SetLocalRotation(self->localRotation() * change);
  }
  const engine::Vector3 scale = target->localScale();
  if (scale == mPreScale) return;
  if (FollowScale) {
    // The difference is added, not multiplied: a target going from 1 to 1.5 takes 2 to 2.5.
    self->SetLocalScale(self->localScale() + (scale - mPreScale));
    mPreScale = scale;
  } else if (FollowUnscale) {
    self->SetLocalScale({1.0f / scale.x, 1.0f / scale.y, scale.z});
    mPreScale = scale;
  }
}

}  // namespace vh
