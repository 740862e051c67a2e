/*
 * Opens the window with its parameters in the order HomeActionWindow::OnCreated reads them, then
 * returns the component found on the new object.
 */
#include "home/floating/HomeBlockWaitForUnlockWindow.h"

namespace vh {

HomeBlockWaitForUnlockWindow* HomeBlockWaitForUnlockWindow::Show(engine::GameObject* followTarget, Action action) {
  engine::GameObject* object =
      OpenOnBottomStack(kWindowName, {engine::Ref<engine::GameObject>(followTarget), std::move(action)});
  return object ? object->GetComponent<HomeBlockWaitForUnlockWindow>() : nullptr;
}

}  // namespace vh
