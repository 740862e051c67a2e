#pragma once
// The collect button of a repaired place, a ghost or the tree.
#include "home/floating/HomeActionWindow.h"

namespace vh {

class HomeRepairCompleteWindow : public HomeActionWindow {
 public:
  static constexpr const char* kWindowName = "HomeRepairCompleteWindow";

  engine::Ref<engine::GameObject> CompleteButton;

  // Opens it on the bottom stack over the target; null when it did not open.
  static HomeRepairCompleteWindow* Show(engine::GameObject* followTarget, Action action);

 protected:
  engine::GameObject* ActionButton() const override { return CompleteButton.get(); }
};

}  // namespace vh
