#pragma once
// The game as it ships, booted headless on a data folder of its own and logged in as the guest
// from the opening window. Header only: each test program names the start scene and the packed
// content (VH_START_SCENE, VH_STREAMING_ASSETS).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/StartScene.h"
#include "platform/loop/Time.h"
#include "platform/ui/InputDriver.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedGameFolder.h"
#include "tests/support/TestGame.h"
#include "tests/support/ui/Tap.h"

namespace vhtest {

class ShippedGameTest : public ::testing::Test {
 protected:
  explicit ShippedGameTest(std::string folderName) : mFolderName(std::move(folderName)) {}

  void SetUp() override {
    mRoot = MakeShippedGameFolder(mFolderName, VH_STREAMING_ASSETS);
    vh::IStartupServices::Register(&mServices);
    ASSERT_TRUE(vh::app::LoadStartScene(VH_START_SCENE));
    mInput.TapObject(1200, "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/GlobalOpeningWindow(Clone)/Buttons/Guest");
    while (engine::Time::frameCount() < 1600) game.Step();
  }
  void TearDown() override {
    vh::IStartupServices::Register(nullptr);
    std::error_code error;
    std::filesystem::remove_all(mRoot, error);
  }

  TestGame game;
  LogCapture log;
  std::filesystem::path mRoot;

 private:
  std::string mFolderName;
  engine::InputDriver mInput;
  vh::ShellStartupServices mServices;
};

}  // namespace vhtest
