/*
 * Works out a rectangle and its local position from anchors, pivot and the parent's rectangle.
 * Sizes are found by recursing up the parents and cached until the layout counter moves, so
 * setters write through TreeVersion::SetAt. The local position is not stored: setting it solves
 * for the anchored position.
 */
#include "platform/object/RectTransform.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  if (auto* up = Of(parent())) return up->rect();
  return {0, 0, 0, 0};
}

Rect RectTransform::rect() const {
  if (mRectVersion == TreeVersion::layout()) return mRect;
  Vector2 parentSize = mRootSize;
  if (auto* up = Of(parent())) parentSize = up->rect().size();
  // A parent width of 200, anchors 0.25 and 0.75 and a size delta of -10 give 200 * 0.5 - 10 = 90;
  // with pivot 0.5 the rectangle starts at x = -45.
  Vector2 size = Vector2::Scale(parentSize, mAnchorMax - mAnchorMin) + mSizeDelta;
  mRect = {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
  mRectVersion = TreeVersion::layout();
  return mRect;
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  Vector2 anchor = mAnchorMin + Vector2::Scale(mAnchorMax - mAnchorMin, mPivot);
  return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

Vector3 RectTransform::localPosition() const {
  Vector2 p = AnchorReference(ParentRect()) + mAnchoredPosition;
  return {p.x, p.y, mLocalZ};
}

void RectTransform::SetLocalPosition(Vector3 value) {
  TreeVersion::SetAt(gameObject(), mAnchoredPosition, Vector2{value.x, value.y} - AnchorReference(ParentRect()));
  TreeVersion::SetAt(gameObject(), mLocalZ, value.z);
}

Vector2 RectTransform::offsetMin() const { return mAnchoredPosition - Vector2::Scale(mSizeDelta, mPivot); }

Vector2 RectTransform::offsetMax() const {
  return mAnchoredPosition + Vector2::Scale(mSizeDelta, Vector2::one() - mPivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  // Moves one corner and keeps the other. With size 100, position 0 and pivot 0.5, an offset of 10
  // gives size 90 and position 5, so offsetMax stays 50.
  Vector2 offset = value - offsetMin();
  TreeVersion::SetAt(gameObject(), mSizeDelta, mSizeDelta - offset);
  TreeVersion::SetAt(gameObject(), mAnchoredPosition, mAnchoredPosition + Vector2::Scale(offset, Vector2::one() - mPivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Vector2 offset = value - offsetMax();
  TreeVersion::SetAt(gameObject(), mSizeDelta, mSizeDelta + offset);
  TreeVersion::SetAt(gameObject(), mAnchoredPosition, mAnchoredPosition + Vector2::Scale(offset, mPivot));
}

}  // namespace engine
