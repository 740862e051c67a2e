/*
 * Opens the new-version tip through the active window stack and closes it on a tap. Show is static
 * and is called by the opening window at the end of its start; OnCreated then binds the close
 * control of the window it made.
 */
#include "shell/opening/NewVersionTipsWindow.h"

#include "core/config/ConfigManager.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void NewVersionTipsWindow::Show() {
  if (sHasShow) return;
  // Set before the checks, so a call that finds no configuration or no window stack also uses up
  // the run's one attempt.
  sHasShow = true;
  ConfigManager* config = ConfigManager::GetSingleton();
  if (!config || config->GetString("HasNewVersion", "0") == "0") return;
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) {
    engine::Debug::LogError("No window stack for the new-version tip.");
    return;
  }
  stack->CreateWindow(kWindowName, kGroupName, {});
}

bool NewVersionTipsWindow::OnCreated(const WindowParams&) {
  if (DynamicEventGameObject* close = CloseButton.get())
    close->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &NewVersionTipsWindow::OnCloseClick));
  return true;
}

void NewVersionTipsWindow::OnCloseClick(engine::PointerEventData&) { engine::Destroy(gameObject()); }

}  // namespace vh
