/*
 * Initial records where the target and the object stand, in the coordinates chosen by Type, and
 * Update places the object at its origin plus the scaled displacement. Working from fixed origins,
 * not from the last frame, keeps rounding errors from adding up, but overrides other movement of
 * the object.
 */
#include "scene/motion/FollowTargetPosition.h"

namespace vh {

void FollowTargetPosition::Initial() {
  engine::Transform* target = Target.get();
  if (!target) return;
  switch (Type) {
    case FollowType::LocalRect:
      mTargetRect = dynamic_cast<engine::RectTransform*>(target);
      mMyselfRect = dynamic_cast<engine::RectTransform*>(transform());
      if (mTargetRect) mTargetOriginRectPos = mTargetRect->anchoredPosition();
      if (mMyselfRect) mMysefOriginRectPos = mMyselfRect->anchoredPosition();
      break;
    case FollowType::Local:
      mTargetOriginPos = target->localPosition();
      mMysefOriginPos = transform()->localPosition();
      break;
    case FollowType::World:
      mTargetOriginPos = target->position();
      mMysefOriginPos = transform()->position();
      break;
  }
}

void FollowTargetPosition::Update() {
  engine::Transform* target = Target.get();
  if (!target) return;
  switch (Type) {
    case FollowType::LocalRect:
      // Null when either object has no RectTransform; the object then stays put.
      if (mTargetRect && mMyselfRect)
        mMyselfRect->SetAnchoredPosition(mMysefOriginRectPos + (mTargetRect->anchoredPosition() - mTargetOriginRectPos) * MoveRate);
      break;
    case FollowType::Local:
      // With MoveRate 0.5, a target 10 away from its origin puts the object 5 away from its own.
      transform()->SetLocalPosition(mMysefOriginPos + (target->localPosition() - mTargetOriginPos) * MoveRate);
      break;
    case FollowType::World:
      transform()->SetPosition(mMysefOriginPos + (target->position() - mTargetOriginPos) * MoveRate);
      break;
  }
}

}  // namespace vh
