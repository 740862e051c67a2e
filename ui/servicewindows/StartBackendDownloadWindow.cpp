/*
 * Opens a yes/no window and passes the one answer to the callback given to Show. The callback
 * travels as parameter 0 to OnCreated, which hooks the buttons; taps and the back key all end in
 * Answer.
 */
#include "ui/servicewindows/StartBackendDownloadWindow.h"

#include "platform/object/World.h"
#include "ui/windows/WindowManager.h"

namespace vh {

engine::GameObject* StartBackendDownloadWindow::Show(ActionBool callback) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) {
    engine::Debug::LogError(std::string(kWindowName) + " needs the active window stack.");
    return nullptr;
  }
  return stack->CreateWindow(kWindowName, kUIGroup, WindowParams{std::move(callback)});
}

bool StartBackendDownloadWindow::OnCreated(const WindowParams& param) {
  if (!WindowBase::OnCreated(param)) return false;
  mCallback = ParamCallbackAt<ActionBool>(param, 0);
  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  if (YesButton) YesButton->Click.Add(Handler::Bind(this, &StartBackendDownloadWindow::OnYesClick));
  if (NoButton) NoButton->Click.Add(Handler::Bind(this, &StartBackendDownloadWindow::OnNoClick));
  return true;
}

void StartBackendDownloadWindow::Answer(bool yes) {
  if (mAnswered) return;
  // Set before the callback runs, so a second answer made from inside it is ignored.
  mAnswered = true;
  // Taken before the callback, which may itself destroy the window; the test afterwards then skips
  // the Destroy.
  engine::Ref<engine::GameObject> self = gameObject();
  if (mCallback) mCallback(yes);
  if (self) engine::Destroy(self.get());
}

}  // namespace vh
