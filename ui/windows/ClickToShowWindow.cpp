/*
 * Start hooks the click event of the input component on the same object, and a click then asks the
 * active window stack for the window, reading both names at that moment.
 */
#include "ui/windows/ClickToShowWindow.h"

#include "platform/object/GameObject.h"
#include "platform/log/Debug.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowManager.h"

namespace vh {

void ClickToShowWindow::Start() {
  auto* binding = GetComponent<DynamicEventGameObject>();
  if (!binding) {
    engine::Debug::LogError("ClickToShowWindow without an input binding: " + UIUtility::GetPath(transform()));
    return;
  }
  binding->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &ClickToShowWindow::OnClick));
}

void ClickToShowWindow::OnClick(engine::PointerEventData&) {
  WindowManager* manager = WindowManager::GetSingleton();
  // Without a manager or an active stack the click has no effect, and nothing is logged here.
  if (WindowStack* stack = manager ? manager->ActiveWindowStack() : nullptr) stack->CreateWindow(WindowName, GroupName, {});
}

}  // namespace vh
