/*
 * Opens the rationale window and delivers the player's choice to one of two callbacks. Show passes
 * them as window parameters, OnCreated stores them and connects the buttons, and Answer runs the
 * chosen one and destroys the window.
 */
#include "shell/permission/PermissionWindow.h"

#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

PermissionWindow* PermissionWindow::Show(Action grant, Action cancel) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  engine::GameObject* object = stack ? stack->CreateWindow(kWindowName, kUIGroup, {std::move(grant), std::move(cancel)}) : nullptr;
  auto* window = object ? object->GetComponent<PermissionWindow>() : nullptr;
  if (!window) engine::Debug::LogError("PermissionWindow: the rationale window did not open");
  return window;
}

bool PermissionWindow::OnCreated(const WindowParams& param) {
  // The indexes follow the order in which Show lists the callbacks: grant, then cancel.
  mGrant = ParamCallbackAt<Action>(param, 0);
  mCancel = ParamCallbackAt<Action>(param, 1);
  // The handlers hold a reference they check on each click, so a click after the window is gone
  // does nothing.
  engine::Ref<PermissionWindow> self(this);
  if (GrantButton)
    GrantButton->Click.Add([self](engine::PointerEventData&) {
      if (PermissionWindow* window = self.get()) window->Answer(true);
    });
  if (CancelButton)
    CancelButton->Click.Add([self](engine::PointerEventData&) {
      if (PermissionWindow* window = self.get()) window->Answer(false);
    });
  return true;
}

void PermissionWindow::Answer(bool grant) {
  // Set before the callback runs, so a second tap or a back key press cannot answer twice.
  if (mAnswered) return;
  mAnswered = true;
  if (Action& answer = grant ? mGrant : mCancel) answer();
  engine::Destroy(gameObject());
}

}  // namespace vh
