/*
 * Moves a window to its target's position and opens home windows on a chosen stack. Both open
 * functions go through OpenOn, which handles a missing window manager and a missing stack alike,
 * as a null stack.
 */
#include "home/floating/HomeFollowWindow.h"

#include "platform/log/Debug.h"
#include "ui/windows/WindowManager.h"

namespace vh {
namespace {

engine::GameObject* OpenOn(WindowStack* stack, const char* windowName, const WindowParams& param) {
  if (!stack) {
    engine::Debug::LogError(std::string("No window stack for ") + windowName);
    return nullptr;
  }
  // Windows opened here share the home UI group.
  return stack->CreateWindow(windowName, HomeFollowWindow::kUIGroup, param);
}

}  // namespace

void HomeFollowWindow::FollowNow() {
  // When the target is gone, the window stays at its last position.
  if (engine::GameObject* target = mFollowTarget.get()) transform()->SetPosition(target->transform()->position());
}

engine::GameObject* OpenOnBottomStack(const char* windowName, const WindowParams& param) {
  WindowManager* windows = WindowManager::GetSingleton();
  return OpenOn(windows ? windows->BottomWindowStack() : nullptr, windowName, param);
}

engine::GameObject* OpenOnActiveStack(const char* windowName, const WindowParams& param) {
  WindowManager* windows = WindowManager::GetSingleton();
  return OpenOn(windows ? windows->ActiveWindowStack() : nullptr, windowName, param);
}

}  // namespace vh
