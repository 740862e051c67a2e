#pragma once
// What the loading switch needs of the window layer, which sits above the core.
#include <optional>
#include <string>
#include <vector>

#include "core/switch/SwitchParams.h"

namespace engine {
class GameObject;
}

namespace vh {

class ISwitchWindows {
 public:
  virtual ~ISwitchWindows() = default;
  // The window's object on the Top stack, or null when it did not open.
  virtual engine::GameObject* CreateTopWindow(const std::string& windowName, const std::string& groupName,
                                              const SwitchParams& params) = 0;
  // The window's object on the active stack, with its UI sub groups when given.
  virtual engine::GameObject* CreateActiveWindow(const std::string& windowName, const std::string& groupName,
                                                 const std::optional<std::vector<std::string>>& subGroups,
                                                 const SwitchParams& params) = 0;
  // A new active stack; the previous one is released when asked.
  virtual void CreateWindowStack(bool delPrevious) = 0;
};

}  // namespace vh
