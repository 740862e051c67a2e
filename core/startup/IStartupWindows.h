#pragma once
// What the start-up procedures need of the window layer beyond the loading switch's share
// (ISwitchWindows): the shared yes/no box, the global UI bundle and the window manager's object.
#include <string>

#include "core/async/WaitForProgressCallback.h"
#include "platform/object/Delegate.h"

namespace engine {
class GameObject;
}

namespace vh {

class IStartupWindows {
 public:
  virtual ~IStartupWindows() = default;
  // The yes/no box with OK and Cancel on the Top stack; answer true for OK.
  virtual void ShowOkCancelTop(int textId, engine::Callback<void(bool)> answer) = 0;
  virtual WaitForProgressCallback<std::string> LoadGlobalUI() = 0;
  // Parent of the UI-side shared resource holder.
  virtual engine::GameObject* WindowManagerObject() = 0;
};

}  // namespace vh
