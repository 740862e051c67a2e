#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(InputScript, PlaysTapsOnNamedObjectsAndKeysAtTheirFrames) {
  uitest::UiTestScene scene;
  auto* window = uitest::MakeRect("Window", scene.canvasObject, {600, 600});
  auto* play = uitest::MakeRect("Play", window, {200, 100}, {0, -200});
  play->AddComponent<engine::Image>();
  int clicks = 0;
  play->AddComponent<engine::Button>()->onClick().Add([&] { ++clicks; });
  int start = scene.nextFrame() + 2;
  std::string script = R"({"steps": [
      {"frame": )" + std::to_string(start) + R"(, "tapObject": "Canvas/Window/Play"},
      {"frame": )" + std::to_string(start + 4) + R"(, "back": true}]})";
  ASSERT_TRUE(scene.driver.LoadScript(script));
  EXPECT_EQ(scene.driver.lastFrame(), start + 5);

  bool backSeen = false;
  while (engine::Time::frameCount() < start + 6) {
    scene.game.Step();
    backSeen = backSeen || engine::Input::GetKeyDown(engine::KeyCode::Escape);
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(backSeen);
}

TEST(InputScript, AMalformedScriptIsLoggedAndAddsNothing) {
  uitest::UiTestScene scene;
  vhtest::LogCapture logs;
  for (const char* bad : {R"({"steps": [{"frame": 3, "tap": [1, 2]}, {"frame": 4, "fly": 1}]})",
                          R"({"steps": [{"frame": 3, "tap": [1]}]})", "not json", R"({"steps": 7})"}) {
    EXPECT_FALSE(scene.driver.LoadScript(bad)) << bad;
  }
  EXPECT_EQ(scene.driver.lastFrame(), 0);
  EXPECT_EQ(logs.CountOfType(engine::LogType::Error), 4);
  EXPECT_FALSE(scene.driver.LoadFile("/nonexistent/input.json"));
}

}  // namespace
