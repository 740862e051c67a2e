#pragma once
// Opens a named window on the active stack, with no parameters, each time its object is clicked.
#include <string>

#include "platform/object/Component.h"
#include "platform/ui/PointerEventData.h"

namespace vh {

class ClickToShowWindow : public engine::Component {
 public:
  std::string WindowName;
  std::string GroupName;

  void Start() override;

 private:
  void OnClick(engine::PointerEventData& eventData);
};

}  // namespace vh
