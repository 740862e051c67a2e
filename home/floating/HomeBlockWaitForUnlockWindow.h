#pragma once
// The floating unlock button of an open block.
#include "home/floating/HomeActionWindow.h"

namespace vh {

class HomeBlockWaitForUnlockWindow : public HomeActionWindow {
 public:
  static constexpr const char* kWindowName = "HomeBlockWaitForUnlockWindow";

  engine::Ref<engine::GameObject> UnlockButton;

  // Opens it on the bottom stack over the target; null when it did not open.
  static HomeBlockWaitForUnlockWindow* Show(engine::GameObject* followTarget, Action action);

 protected:
  engine::GameObject* ActionButton() const override { return UnlockButton.get(); }
};

}  // namespace vh
