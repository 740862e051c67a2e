#pragma once
// Moves its object along a Bezier path, optionally turning it along the path.
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/tween/BezierPath.h"
#include "platform/tween/UITweener.h"

namespace vh {

class TweenBezierPath : public engine::UITweener {
 public:
  engine::Ref<engine::BezierPath> Path;
  bool RotationFollow = false;
  float from = 0;
  float to = 1;

  // An object without a rect transform is 3D; decided when the transform is first taken.
  bool is3D();
  void SetIs3D(bool value) {
    TakeTransform();
    mIs3D = value;
  }

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void TakeTransform();

  engine::Ref<engine::RectTransform> mRect;
  engine::Ref<engine::Transform> mTransform;
  bool mTaken = false;
  bool mIs3D = true;
};

}  // namespace vh
