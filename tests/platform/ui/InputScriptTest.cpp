/*
 * Checks the JSON input scripts that the driver loads and plays back by frame number. One test
 * runs a script to its end against a button and the back key; the others mainly feed it broken or
 * oversized scripts and check the return value, the logged error and lastFrame(). A rejected
 * script must add no steps, which shows as lastFrame() staying 0. Steps may come as a bare array
 * or under a "steps" key.
 */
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
  // Script frames are absolute numbers, so they are worked out from the scene's next frame and
  // spliced into the JSON.
  int start = scene.nextFrame() + 2;
  std::string script = R"({"steps": [
      {"frame": )" + std::to_string(start) + R"(, "tapObject": "Canvas/Window/Play"},
      {"frame": )" + std::to_string(start + 4) + R"(, "back": true}]})";
  ASSERT_TRUE(scene.driver.LoadScript(script));
  // The back key is the last step: it starts at start + 4 and takes one more frame, hence start +
  // 5.
  EXPECT_EQ(scene.driver.lastFrame(), start + 5);

  bool backSeen = false;
  while (engine::Time::frameCount() < start + 6) {
    scene.game.Step();
    // GetKeyDown holds for the frame of the press alone, so it is sampled after each step and
    // remembered.
    backSeen = backSeen || engine::Input::GetKeyDown(engine::KeyCode::Escape);
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(backSeen);
}

TEST(InputScript, AMalformedScriptIsLoggedAndAddsNothing) {
  uitest::UiTestScene scene;
  vhtest::LogCapture logs;
  // The first script opens with a valid tap, which shows that one unknown step discards the whole
  // script.
  for (const char* bad : {R"({"steps": [{"frame": 3, "tap": [1, 2]}, {"frame": 4, "fly": 1}]})",
                          R"({"steps": [{"frame": 3, "tap": [1]}]})", "not json", R"({"steps": 7})"}) {
    EXPECT_FALSE(scene.driver.LoadScript(bad)) << bad;
  }
  EXPECT_EQ(scene.driver.lastFrame(), 0);
  EXPECT_EQ(logs.CountOfType(engine::LogType::Error), 4);
  EXPECT_FALSE(scene.driver.LoadFile("/nonexistent/input.json"));
}

TEST(InputScript, AStepAskingTooMuchIsRefusedWithAnErrorNamingIt) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Some frame numbers do not fit a 32-bit int: 4294967297 would wrap to 1 and pass unnoticed if
  // it were narrowed before the check. The start 2147483000 does fit, but 3000 more frames run
  // past 2147483647.
  const Case cases[] = {
      {R"([{"frame":1,"drag":[[1,1]],"frames":2147483647}])",
       "InputDriver: bad input script: step 1 (drag): frames 2147483647 is more than 3600"},
      {R"([{"frame":1,"tap":[1,1]},{"frame":2,"pinch":{"center":[5,5],"from":1,"to":9},"frames":99999}])",
       "InputDriver: bad input script: step 2 (pinch): frames 99999 is more than 3600"},
      {R"([{"frame":4294967297,"tap":[1,1]}])", "InputDriver: bad input script: step 1 (tap): frame 4294967297 is out of range"},
      {R"([{"frame":-2147483649,"back":true}])", "InputDriver: bad input script: step 1 (back): frame -2147483649 is out of range"},
      {R"([{"frame":1e30,"back":true}])", "InputDriver: bad input script: step 1 (back): frame 1e+30 is not a whole number in range"},
      {R"([{"frame":2.5,"back":true}])", "InputDriver: bad input script: step 1 (back): frame 2.5 is not a whole number in range"},
      {R"([{"frame":2147483000,"drag":[[1,1],[2,2]],"frames":3000}])",
       "InputDriver: bad input script: step 1 (drag): it ends beyond the last frame number"},
      {R"([{"frame":1,"tap":[1e7,1]}])", "InputDriver: bad input script: step 1 (tap): coordinate 10000000.0 is beyond 1000000"},
      {R"([{"frame":1,"wheel":[0,-1],"at":[1,-1e9]}])",
       "InputDriver: bad input script: step 1 (wheel): coordinate -1000000000.0 is beyond 1000000"},
      {R"([{"frame":1,"drag":[[1,1]],"frames":"many"}])", "InputDriver: bad input script: step 1 (drag): frames must be a whole number"},
  };
  // A fresh scene and log capture for each case keep an earlier case's error from satisfying a
  // later check.
  for (const Case& c : cases) {
    uitest::UiTestScene scene;
    vhtest::LogCapture logs;
    EXPECT_FALSE(scene.driver.LoadScript(c.script)) << c.script;
    EXPECT_TRUE(logs.Contains(c.error)) << c.script;
    EXPECT_EQ(scene.driver.lastFrame(), 0) << c.script;
  }
}

TEST(InputScript, WholeScriptLimitsCountEveryStep) {
  uitest::UiTestScene scene;
  vhtest::LogCapture logs;
  std::string many = "[";
  for (int i = 0; i < 10001; ++i) many += std::string(i ? "," : "") + R"({"frame":1,"back":true})";
  EXPECT_FALSE(scene.driver.LoadScript(many + "]"));
  EXPECT_TRUE(logs.Contains("InputDriver: bad input script: more than 10000 steps (10001)"));

  std::string longDrags = "[";
  // Each drag stays within the 3600 frames allowed for one step. Sixty of them make exactly
  // 216000, so the 61st is the first to break the limit for the whole script.
  for (int i = 0; i < 61; ++i) longDrags += std::string(i ? "," : "") + R"({"frame":1,"drag":[[1,1]],"frames":3600})";
  EXPECT_FALSE(scene.driver.LoadScript(longDrags + "]"));
  EXPECT_TRUE(logs.Contains("InputDriver: bad input script: step 61 (drag): the script's steps last more than 216000 frames"));

  std::string path = R"([{"frame":1,"drag":[)";
  for (int i = 0; i < 1001; ++i) path += std::string(i ? "," : "") + "[1,1]";
  EXPECT_FALSE(scene.driver.LoadScript(path + "]}]"));
  EXPECT_TRUE(logs.Contains("InputDriver: bad input script: step 1 (drag): a drag path has at most 1000 points"));
  EXPECT_EQ(scene.driver.lastFrame(), 0);

  // At the caps a script still loads.
  ASSERT_TRUE(scene.driver.LoadScript(R"([{"frame":10.0,"drag":[[1,1],[-1000000,1000000]],"frames":3600}])"));
  // The press at frame 10, 3600 frames of movement and the release one frame later give 10 + 3600
  // + 1. The frame written as 10.0 counts as a whole number.
  EXPECT_EQ(scene.driver.lastFrame(), 3611);
}

TEST(InputScript, AFolderGivenAsTheScriptIsAnErrorNamingIt) {
  uitest::UiTestScene scene;
  vhtest::LogCapture logs;
  const std::string folder = ::testing::TempDir();
  EXPECT_FALSE(scene.driver.LoadFile(folder));
  EXPECT_TRUE(logs.Contains("InputDriver: input script " + folder + " is a folder, not a file"));
}

}  // namespace
