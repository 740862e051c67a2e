#pragma once
// Shrinks a button while it is pressed. Overlapping presses (two fingers) share one rest
// scale, taken at the first press and given back at the last release.
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/ui/PointerEventData.h"

namespace vh {

class ButtonClickEffect : public engine::Component {
 public:
  float Scale = 0.9f;

  void Start() override;

 private:
  void OnMouseDown(engine::PointerEventData& data);
  void OnMouseUp(engine::PointerEventData& data);

  engine::Vector3 mPreScale;
  int mPresses = 0;
};

}  // namespace vh
