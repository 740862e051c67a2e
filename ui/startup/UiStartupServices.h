#pragma once
// The window layer's side of the loading switch and of start-up, over the window manager.
#include "core/startup/IStartupWindows.h"
#include "core/switch/ISwitchWindows.h"

namespace vh {

class UiStartupServices final : public ISwitchWindows, public IStartupWindows {
 public:
  engine::GameObject* CreateTopWindow(const std::string& windowName, const std::string& groupName,
                                      const SwitchParams& params) override;
  engine::GameObject* CreateActiveWindow(const std::string& windowName, const std::string& groupName,
                                         const std::optional<std::vector<std::string>>& subGroups,
                                         const SwitchParams& params) override;
  void CreateWindowStack(bool delPrevious) override;

  void ShowOkCancelTop(int textId, engine::Callback<void(bool)> answer) override;
  WaitForProgressCallback<std::string> LoadGlobalUI() override;
  engine::GameObject* WindowManagerObject() override;

  // Makes this the window layer the core reaches.
  static void Install();
};

}  // namespace vh
