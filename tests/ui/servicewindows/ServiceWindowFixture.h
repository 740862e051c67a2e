#pragma once
// A network test world with a 1080 x 1920 canvas, the three window roots, an event system and
// an input driver, a resource manager over the demo bundles ui_global and ui_backenddownload
// (written from content/) and a window manager with its first active stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/ResourceManager.h"
#include "platform/ui/InputDriver.h"
#include "tests/support/net/NetTestWorld.h"
#include "ui/windows/WindowManager.h"

namespace vhtest {

class ServiceWindowFixture : public ::testing::Test {
 protected:
  ServiceWindowFixture();

  // The one window of type W on the stack; null when there is none.
  template <class W>
  W* Find(vh::WindowStack* stack) const {
    W* found = nullptr;
    for (const auto& info : stack->Stack())
      if (auto* window = dynamic_cast<W*>(info.mWindowInstantiate.get())) found = window;
    return found;
  }
  void Tap(engine::Component* target);
  void TapAt(engine::Vector2 screen);
  void BackKey();

  NetTestWorld world;
  engine::InputDriver driver;
  vh::ResourceManager* resources = nullptr;
  vh::WindowManager* windows = nullptr;
  vh::WindowStack* active = nullptr;

 private:
  void WriteContentBundle(const std::string& group, const std::vector<std::string>& names);
};

}  // namespace vhtest
