#pragma once
// A transform placed by anchors inside its parent's rectangle.
#include <cstdint>

#include "platform/math/Rect.h"
#include "platform/object/TreeVersion.h"
#include "platform/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  RectTransform() { mReadByLayout = true; }
  // The transform as a rect transform, or null when it is a plain one.
  static RectTransform* Of(Transform* transform) {
    return transform && transform->isRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
  }

  Vector2 anchorMin() const { return mAnchorMin; }
  Vector2 anchorMax() const { return mAnchorMax; }
  Vector2 pivot() const { return mPivot; }
  Vector2 anchoredPosition() const { return mAnchoredPosition; }
  Vector2 sizeDelta() const { return mSizeDelta; }
  void SetAnchorMin(Vector2 value) { TreeVersion::SetAt(gameObject(), mAnchorMin, value); }
  void SetAnchorMax(Vector2 value) { TreeVersion::SetAt(gameObject(), mAnchorMax, value); }
  void SetPivot(Vector2 value) { TreeVersion::SetAt(gameObject(), mPivot, value); }
  void SetAnchoredPosition(Vector2 value) { TreeVersion::SetAt(gameObject(), mAnchoredPosition, value); }
  void SetSizeDelta(Vector2 value) { TreeVersion::SetAt(gameObject(), mSizeDelta, value); }

  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // Size set on an object with no rectangle parent (a root canvas sets its screen size here).
  void SetRootSize(Vector2 size) { TreeVersion::SetAt(gameObject(), mRootSize, size); }

  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 value) override;
  float localZ() const { return mLocalZ; }

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;

  Vector2 mAnchorMin{0.5f, 0.5f};
  Vector2 mAnchorMax{0.5f, 0.5f};
  Vector2 mPivot{0.5f, 0.5f};
  Vector2 mAnchoredPosition;
  Vector2 mSizeDelta{100.0f, 100.0f};
  Vector2 mRootSize;
  float mLocalZ = 0.0f;
  // rect() as of a layout count: everything it reads, here and above, moves that counter.
  mutable Rect mRect;
  mutable std::uint64_t mRectVersion = 0;
};

}  // namespace engine
