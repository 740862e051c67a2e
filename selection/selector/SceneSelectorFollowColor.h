#pragma once
// Keeps an image tinted with a colour tween's current colour while the tween runs.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenColor.h"
#include "platform/ui/Image.h"

namespace vh {

class SceneSelectorFollowColor : public engine::Component {
 public:
  engine::Ref<engine::TweenColor> TweenColor;
  engine::Ref<engine::Image> Image;

  // After the tweens of the frame: copies while the tween runs and once on the frame it ends.
  void LateUpdate() override;
  void UpdateColor();

 private:
  bool mWasRunning = false;
};

}  // namespace vh
