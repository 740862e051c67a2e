#pragma once
// The game as it ships, booted headless on a data folder of its own and logged in as the guest
// from the opening window. Header only: each test program names the start scene and the packed
// content (VH_START_SCENE, VH_STREAMING_ASSETS).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/StartScene.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/loop/Time.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/PointerEventData.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vhtest {

// A tap on a control's input binding: down, up and click.
inline void Click(engine::GameObject* object) {
  ASSERT_NE(object, nullptr);
  engine::PointerEventData tap;
  auto* binding = vh::DynamicEventGameObject::Get(object);
  binding->OnPointerDown(tap);
  binding->OnPointerUp(tap);
  binding->OnPointerClick(tap);
}

class ShippedGameTest : public ::testing::Test {
 protected:
  explicit ShippedGameTest(std::string folderName) : mFolderName(std::move(folderName)) {}

  void SetUp() override {
    namespace fs = std::filesystem;
    engine::Device::Current().Reset();
    mRoot = fs::temp_directory_path() / (mFolderName + "_" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
    fs::create_directories(mRoot / "data");
    fs::copy(VH_STREAMING_ASSETS, mRoot / "streaming", fs::copy_options::recursive);
    engine::Application::SetPersistentDataPath((mRoot / "data").string());
    engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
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
