#pragma once
// The add-time button of a run timer: hidden until the timer turns urgent, labelled with the
// seconds it adds.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vh {

class TimerWindow_AddTimeButton : public engine::Component {
 public:
  engine::Ref<engine::Text> AddTimeText;
  engine::Ref<engine::Image> TimeImage;

  void Awake() override;
  void Initial(const std::string& addTime);
};

}  // namespace vh
