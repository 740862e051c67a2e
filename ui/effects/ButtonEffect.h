#pragma once
// A dock button that shows itself selected: its mark and name appear and its tweens play.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"

namespace vh {

class ButtonEffect : public engine::Component {
 public:
  engine::Ref<engine::GameObject> BgMark;
  engine::Ref<engine::GameObject> Btn_Name;

  bool Selected() const { return mSelected; }
  void SetSelected(bool value);
  engine::TweenPosition* TweenPosition();
  engine::TweenScale* TweenScale();

 private:
  engine::Ref<engine::TweenPosition> mTweenPosition;
  engine::Ref<engine::TweenScale> mTweenScale;
  bool mPositionTaken = false;
  bool mScaleTaken = false;
  bool mSelected = false;
};

}  // namespace vh
