/*
 * Opens a window from stored names and parameters, and destroys it on Release. The names stay
 * after Release, so a remembered target can be preloaded again.
 */
#include "core/switch/WindowTarget.h"

#include "core/switch/ISwitchWindows.h"
#include "core/switch/ServiceProvider.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"

namespace vh {

WindowTarget::WindowTarget(std::string windowName, std::string groupName,
                           std::optional<std::vector<std::string>> subGroupName, SwitchParams param)
    : mWindowName(std::move(windowName)),
      mGroupName(std::move(groupName)),
      mSubGroupName(std::move(subGroupName)),
      mParam(std::move(param)) {}

// Reads mParam at this moment, so SetParam must come first to have an effect. Without a window
// layer it logs and still continues, so the switch does not stall.
WaitReturn WindowTarget::Preload() {
  if (ISwitchWindows* windows = ServiceProvider<ISwitchWindows>::Get())
    mWindow = windows->CreateActiveWindow(mWindowName, mGroupName, mSubGroupName, mParam);
  else
    engine::Debug::LogError("No window layer to open " + mWindowName);
  return WaitReturn::Continue;
}

void WindowTarget::Release() {
  if (engine::GameObject* window = mWindow.get()) engine::Destroy(window);
  mWindow.Reset();
}

}  // namespace vh
