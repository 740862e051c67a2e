/*
 * Turns the tween factor into a point on the path and writes it as a local position in 3D or an
 * anchored position on a rect.
 */
#include "ui/effects/TweenBezierPath.h"

namespace vh {

void TweenBezierPath::TakeTransform() {
  // Returning early keeps a choice made through SetIs3D from being overwritten.
  if (mTaken) return;
  mTaken = true;
  mTransform = transform();
  mRect = dynamic_cast<engine::RectTransform*>(transform());
  mIs3D = !mRect;
}

bool TweenBezierPath::is3D() {
  TakeTransform();
  return mIs3D;
}

void TweenBezierPath::OnUpdate(float factor, bool) {
  engine::BezierPath* path = Path.get();
  if (!path) return;
  TakeTransform();
  // From 0.2 to 0.6, a factor of 0.5 gives 0.4.
  float t = from + (to - from) * factor;
  // The offset from the path object's own position is used, not the world point.
  engine::Vector3 position = path->GetPoint(t) - path->transform()->position();
  if (mIs3D || !mRect) {
    if (engine::Transform* own = mTransform.get()) own->SetLocalPosition(position);
  } else {
    mRect->SetAnchoredPosition({position.x, position.y});
  }
  if (RotationFollow)
    if (engine::Transform* own = mTransform.get()) own->SetLocalRotation(path->GetRotation(t));
}

}  // namespace vh
