/*
 * Connects the button supplied by the derived window to the action passed at opening. OnCreated
 * stores the action and subscribes to the click, and OnActionClick then spends it.
 */
#include "home/floating/HomeActionWindow.h"

#include "platform/object/World.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

bool HomeActionWindow::OnCreated(const WindowParams& param) {
  const engine::Ref<engine::GameObject>* target = ParamAt<engine::Ref<engine::GameObject>>(param, 0);
  mAction = ParamCallbackAt<Action>(param, 1);
  SetFollowTarget(target ? target->get() : nullptr);
  if (engine::GameObject* button = ActionButton()) {
    // The handler checks this reference, so a click after the window is gone does nothing.
    engine::Ref<HomeActionWindow> self(this);
    DynamicEventGameObject::Get(button)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnActionClick();
    });
  }
  return true;
}

void HomeActionWindow::OnActionClick() {
  if (mUsed) return;
  mUsed = true;
  // Copied first, so the call does not depend on the destroyed window.
  Action action = mAction;
  engine::Destroy(gameObject());
  if (action) action();
}

}  // namespace vh
