/*
 * Lets a test choose the device's screen and gives it a root canvas scaler to configure, resetting
 * the shared device profile before and after so that no screen leaks into the next test.
 */
#pragma once
// A test game on a chosen screen, with the global object's UI root (a canvas scaler on it)
// left inactive so that start-up does not run.
#include <gtest/gtest.h>

#include "core/startup/GlobalObjects.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vhtest {

class ScreenFixture : public ::testing::Test {
 protected:
  ScreenFixture() {
    engine::Device::Current().Reset();
    engine::GameObject* global = engine::GameObject::Create("Global");
    // Switched off before GlobalObjects is added; the other order would add the component to an
    // active object.
    global->SetActive(false);
    auto* globals = global->AddComponent<vh::GlobalObjects>();
    engine::GameObject* uiRoot = engine::GameObject::CreateUI("UIRoot");
    rootScaler = uiRoot->AddComponent<engine::CanvasScaler>();
    globals->UIRoot = uiRoot;
  }
  ~ScreenFixture() override { engine::Device::Current().Reset(); }

  // Builds a fresh profile on each call, so nothing carries over from an earlier one. The default,
  // empty safe area stands for the whole screen.
  static void SetScreen(int width, int height, engine::Rect safeArea = {},
                        engine::ScreenOrientation orientation = engine::ScreenOrientation::Portrait) {
    engine::DeviceProfile profile;
    profile.width = width;
    profile.height = height;
    profile.safeArea = safeArea;
    profile.orientation = orientation;
    engine::Screen::SetProfile(profile);
  }
  static engine::RectTransform* RectOf(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
  }

  // Constructed before the constructor's body runs, so the game exists when the first objects are
  // created.
  TestGame game;
  LogCapture log;
  engine::CanvasScaler* rootScaler = nullptr;
};

}  // namespace vhtest
