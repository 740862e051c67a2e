/*
 * Picks the stack by layer and creates the window there; a missing manager and a missing stack
 * both end in the same logged null.
 */
#include "ui/windows/DialogOpener.h"

#include "platform/log/Debug.h"
#include "ui/windows/WindowManager.h"

namespace vh {

engine::GameObject* OpenDialog(DialogLayer layer, const std::string& windowName, const WindowParams& params) {
  WindowManager* manager = WindowManager::GetSingleton();
  WindowStack* stack = nullptr;
  if (manager) stack = layer == DialogLayer::Top ? manager->TopWindowStack() : manager->ActiveWindowStack();
  if (!stack) {
    engine::Debug::LogError("No window stack to open " + windowName);
    return nullptr;
  }
  // A null from CreateWindow goes back to the caller without a log here.
  return stack->CreateWindow(windowName, WindowManager::GlobalUIGroup, params);
}

}  // namespace vh
