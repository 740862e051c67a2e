/*
 * Treats from and to as offsets added to a start position recorded in Awake. The kind of transform
 * is resolved on first use and cached, and reads and writes both follow it.
 */
#include "platform/tween/TweenRelativePosition.h"

namespace engine {

void TweenRelativePosition::Awake() { mStartPosition = value(); }

void TweenRelativePosition::TakeTransform() {
  if (mTaken) return;
  mTaken = true;
  auto* rect = dynamic_cast<RectTransform*>(transform());
  mRect = rect;
  mIs3D = rect == nullptr;
}

bool TweenRelativePosition::is3D() {
  TakeTransform();
  return mIs3D;
}

void TweenRelativePosition::SetIs3D(bool value) {
  // Taken first, as a later first lookup would overwrite the value chosen here.
  TakeTransform();
  mIs3D = value || !mRect;  // a plain transform has no anchored position
}

Vector3 TweenRelativePosition::value() const {
  auto* self = const_cast<TweenRelativePosition*>(this);  // taking the transform is a cache
  if (self->is3D()) return transform()->localPosition();
  return Vector3(mRect->anchoredPosition());
}

void TweenRelativePosition::SetValue(const Vector3& value) {
  if (is3D()) transform()->SetLocalPosition(value);
  else if (RectTransform* rect = mRect.get()) rect->SetAnchoredPosition({value.x, value.y});
}

void TweenRelativePosition::OnUpdate(float factor, bool /*isFinished*/) {
  // With start x 100, from 0, to 50 and factor 0.5, x becomes 125.
  SetValue(mStartPosition + TweenLerp(from, to, factor));
}

}  // namespace engine
