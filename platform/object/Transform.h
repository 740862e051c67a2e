#pragma once
// Position, rotation and scale of a game object relative to its parent.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/TreeVersion.h"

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
  virtual void SetLocalPosition(Vector3 value) { SetValue(mLocalPosition, value); }
  Quaternion localRotation() const { return mLocalRotation; }
  void SetLocalRotation(Quaternion value) { SetValue(mLocalRotation, value); }
  Vector3 localScale() const { return mLocalScale; }
  void SetLocalScale(Vector3 value) { SetValue(mLocalScale, value); }
  Vector3 localEulerAngles() const { return mLocalEuler; }
  void SetLocalEulerAngles(Vector3 degrees);

  // Only rect transforms are read by layouts: the flag tells them apart without a cast.
  bool isRectTransform() const { return mReadByLayout; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 protected:
  // Only rect transforms are read by layouts; moving other objects leaves the layout settled.
  bool mReadByLayout = false;

 private:
  template <class T>
  void SetValue(T& field, const T& value) {
    if (mReadByLayout) TreeVersion::SetAt(gameObject(), field, value);
    else field = value;
  }

  Vector3 mLocalPosition;
  Quaternion mLocalRotation;
  Vector3 mLocalEuler;
  Vector3 mLocalScale = Vector3::one();
};

}  // namespace engine
