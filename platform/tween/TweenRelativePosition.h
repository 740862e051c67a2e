#pragma once
// Moves its object by an offset from where it stood when the tween was created: the local
// position of a 3D object, the anchored position (x, y) of a UI object.
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/tween/TypedTweener.h"

namespace engine {

class TweenRelativePosition : public TypedTweener<Vector3> {
 public:
  void Awake() override;

  Vector3 startPosition() const { return mStartPosition; }
  // An object without a rect transform is 3D; decided when the transform is first taken.
  bool is3D();
  void SetIs3D(bool value);

  // The absolute position: start position plus the offset.
  Vector3 value() const override;
  void SetValue(const Vector3& value) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void TakeTransform();

  Vector3 mStartPosition;
  Ref<RectTransform> mRect;
  bool mTaken = false;
  bool mIs3D = true;
};

}  // namespace engine
