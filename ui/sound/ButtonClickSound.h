#pragma once
// Plays a one-shot click sound from a bundle group on the UI sound group.
#include <string>

#include "platform/object/Component.h"

namespace vh {

class ButtonClickSound : public engine::Component {
 public:
  std::string ClickSoundName;
  std::string GroupName;

  // Hooks OnClick to the button on the same object, as the template's click entry does.
  void Start() override;
  void OnClick();
};

}  // namespace vh
