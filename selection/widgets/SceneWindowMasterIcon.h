#pragma once
// One icon of the master level bar: a front fill and the back fill that completes it, shown
// enlarged for the level being filled.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace vh {

class SceneWindowMasterIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> FrontImage;
  engine::Ref<engine::Image> BackImage;

  float Value() const;
  void SetValue(float value);
  // Tweens the size over time, forward to enlarge and back to shrink; nothing when unchanged.
  void SetState(bool big, float time);
  bool Big() const { return mBig; }

 private:
  bool mBig = false;
};

}  // namespace vh
