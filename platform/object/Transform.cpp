/*
 * Converts points, rotations and scales between local and world space by recursing through the
 * parents. Parent and child links are read from the game object, which owns the tree. Positions go
 * through the overridable localPosition and SetLocalPosition, so a rect transform can derive its
 * own.
 */
#include "platform/object/Transform.h"

#include <cmath>

#include "platform/object/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // Must be read before the move, while the old parents still apply. Only the position is
  // restored; rotation and scale keep their local values and may change in world space.
  Vector3 world = position();
  gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr);
  if (worldPositionStays) SetPosition(world);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(-1); }
void Transform::SetAsFirstSibling() { gameObject()->SetSiblingIndex(0); }

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  mLocalEuler = degrees;
  SetValue(mLocalRotation, Quaternion::Euler(degrees));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotation, then translation: with scale 2, no rotation and position 5, x = 3
  // becomes 11. InverseTransformPoint undoes these steps in reverse order, (11 - 5) / 2 = 3.
  Vector3 p = mLocalRotation * Vector3::Scale(mLocalScale, local) + localPosition();
  Transform* up = parent();
  return up ? up->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* up = parent();
  Vector3 p = (up ? up->InverseTransformPoint(world) : world) - localPosition();
  // Negating the vector part inverts a quaternion only when it has unit length.
  Quaternion inverse{-mLocalRotation.x, -mLocalRotation.y, -mLocalRotation.z, mLocalRotation.w};
  p = inverse * p;
  // An axis scaled to zero cannot be inverted, so it yields 0 instead of infinity or NaN.
  auto divide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
  return {divide(p.x, mLocalScale.x), divide(p.y, mLocalScale.y), divide(p.z, mLocalScale.z)};
}

Vector3 Transform::position() const {
  Transform* up = parent();
  return up ? up->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
  Transform* up = parent();
  SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  Transform* up = parent();
  return up ? up->rotation() * mLocalRotation : mLocalRotation;
}

Vector3 Transform::lossyScale() const {
  Transform* up = parent();
  return up ? Vector3::Scale(up->lossyScale(), mLocalScale) : mLocalScale;
}

}  // namespace engine
