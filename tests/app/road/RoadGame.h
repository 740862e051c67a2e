#pragma once
// The game as it ships, booted headless on a fresh data folder of its own, online against the
// loopback test game server, and played by the road's input script: the test steps the exact
// clock frame by frame and looks at the game between the script's numbered stops. Each web
// request is answered by the next frame, so the road's frames do not depend on the load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/StartScene.h"
#include "platform/loop/Time.h"
#include "platform/net/IWebTransport.h"
#include "platform/net/SettledWebTransport.h"
#include "platform/ui/InputDriver.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/app/road/RoadScript.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedGameFolder.h"
#include "tests/support/TestGame.h"
#include "tests/support/gameserver/TestGameServer.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

class RoadGame : public ::testing::Test {
 protected:
  // With a stop, only the script's steps before that stop are played.
  explicit RoadGame(std::string folderName, int untilStop = 0)
      : mFolderName(std::move(folderName)), mUntilStop(untilStop) {}

  void SetUp() override {
    mRoot = MakeShippedGameFolder(mFolderName, VH_STREAMING_ASSETS);
    ASSERT_TRUE(script.Load(VH_ROAD_SCRIPT)) << VH_ROAD_SCRIPT;
    if (mUntilStop == 0) ASSERT_TRUE(mInput.LoadFile(VH_ROAD_SCRIPT));
    else ASSERT_TRUE(mInput.LoadScript(script.StepsBefore(script.FrameOf(mUntilStop))));
    mStartScene = (mRoot / "startscene.json").string();
    ASSERT_TRUE(server.WriteOnlineStartScene(VH_START_SCENE, mStartScene));
    engine::IWebTransport::Install(std::make_shared<engine::SettledWebTransport>());
  }
  void Boot() {
    vh::IStartupServices::Register(&mServices);
    ASSERT_TRUE(vh::app::LoadStartScene(mStartScene));
  }
  void TearDown() override {
    engine::IWebTransport::Install(nullptr);
    vh::IStartupServices::Register(nullptr);
    std::error_code error;
    std::filesystem::remove_all(mRoot, error);
  }

  void StepTo(int frame) {
    while (engine::Time::frameCount() < frame) game.Step();
  }

  // The name of the window on top of the active stack, without the copy's "(Clone)".
  static std::string TopWindow() {
    vh::WindowManager* windows = vh::WindowManager::GetSingleton();
    vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
    if (!stack) return "";
    const auto& open = stack->Stack();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (it->mWindowInstantiate && !it->mWindowInstantiate->gameObject()->isDestroyQueued()) return it->mWindowName;
    return "";
  }

  TestGameServer server;
  TestGame game;
  LogCapture log;
  RoadScript script;
  std::filesystem::path mRoot;

 private:
  std::string mFolderName;
  int mUntilStop;
  std::string mStartScene;
  engine::InputDriver mInput;
  vh::ShellStartupServices mServices;
};

}  // namespace vhtest
