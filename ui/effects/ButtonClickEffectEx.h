#pragma once
// Plays a scale tween forward while a button is pressed and back when it is let go.
#include "platform/object/Ref.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/PointerEventData.h"

namespace vh {

class ButtonClickEffectEx : public engine::Component {
 public:
  engine::Ref<engine::TweenScale> mTweenScale;

  void Start() override;

 private:
  void OnMouseDown(engine::PointerEventData& data);
  void OnMouseUp(engine::PointerEventData& data);
};

}  // namespace vh
