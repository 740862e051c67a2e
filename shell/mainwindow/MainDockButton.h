#pragma once
// A dock button of the main window: its page key and its selection effect. A tap switches the
// page and moves the selection.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/effects/ButtonEffect.h"

namespace vh {

class MainDockButton : public engine::Component {
 public:
  std::string Key;
  engine::Ref<ButtonEffect> Effect;
};

}  // namespace vh
