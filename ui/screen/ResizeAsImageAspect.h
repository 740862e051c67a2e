#pragma once
// Sizes its rect to its image's sprite aspect, keeping the width (or the height), five frames
// after each enable so the layout has settled.
#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace vh {

class ResizeAsImageAspect : public engine::Component {
 public:
  bool keepWidth = true;

  void Awake() override;
  void OnEnable() override;
  void Resize();

 private:
  engine::Task ResizeLater();

  engine::Ref<engine::Image> mImage;
};

}  // namespace vh
