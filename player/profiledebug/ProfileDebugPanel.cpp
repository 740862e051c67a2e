/*
 * Puts a debug panel behind the interface that the profile window looks up, so that window needs
 * no knowledge of this class.
 */
#include "player/profiledebug/ProfileDebugPanel.h"

#include "core/switch/ServiceProvider.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void ProfileDebugPanel::Open() {
  WindowManager* windows = WindowManager::GetSingleton();
  if (WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr)
    (void)stack->CreateWindow(kWindowName, kUIGroup, WindowParams{});
}

void InstallProfileDebugTools() {
  // Static, so the pointer handed out stays valid after this function returns.
  static ProfileDebugPanel panel;
  ServiceProvider<IProfileDebugPanel>::Install([] { return static_cast<IProfileDebugPanel*>(&panel); });
}

}  // namespace vh
