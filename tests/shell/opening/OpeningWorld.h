#pragma once
// The windows around the start over the demo content's templates: a canvas with its event
// system, the window layer with a first active stack, the remote configuration, a scripted web
// transport, and every URL the game opens.
#include <string>
#include <vector>

#include "core/config/ConfigManager.h"
#include "tests/support/net/NetTestWorld.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

class OpeningWorld {
 public:
  OpeningWorld();
  ~OpeningWorld();
  OpeningWorld(const OpeningWorld&) = delete;
  OpeningWorld& operator=(const OpeningWorld&) = delete;

  // The remote configuration's values, as "<Key>value</Key>" elements.
  void Configure(const std::string& elements);
  // Names of the windows on the active stack, bottom first.
  std::vector<std::string> ActiveWindows() const;
  // The component of the top window of the active stack of that type, or null.
  template <class T>
  T* TopWindow() const {
    const auto& stack = windows->ActiveWindowStack()->Stack();
    return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back().mWindowInstantiate.get());
  }
  static void Tap(vh::DynamicEventGameObject* target);

  NetTestWorld net;
  vh::ConfigManager* config = nullptr;
  vh::WindowManager* windows = nullptr;
  std::vector<std::string> openedUrls;

 private:
  void WriteContentBundle(const std::string& uiGroup, const std::vector<std::string>& names);
};

}  // namespace vhtest
