#pragma once
// Position, rotation and scale of a game object relative to its parent.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace engine {

class Transform : public Component {
 public:
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  virtual Vector3 localPosition() const { return mLocalPosition; }
  virtual void SetLocalPosition(Vector3 value) { mLocalPosition = value; }
  Quaternion localRotation() const { return mLocalRotation; }
  void SetLocalRotation(Quaternion value) { mLocalRotation = value; }
  Vector3 localScale() const { return mLocalScale; }
  void SetLocalScale(Vector3 value) { mLocalScale = value; }
  Vector3 localEulerAngles() const { return mLocalEuler; }
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  Vector3 mLocalPosition;
  Quaternion mLocalRotation;
  Vector3 mLocalEuler;
  Vector3 mLocalScale = Vector3::one();
};

}  // namespace engine
