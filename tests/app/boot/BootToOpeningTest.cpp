#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/startup/GameProcedureHelper.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/ui/PointerEventData.h"
#include "shell/opening/GlobalOpeningWindow.h"
#include "tests/app/boot/DemoBoot.h"
#include "tests/support/LogCapture.h"
#include "ui/windows/WindowManager.h"

namespace {

namespace fs = std::filesystem;

// Whether the lines appear in this order among the log's messages.
bool InOrder(const std::vector<std::string>& messages, const std::vector<std::string>& expected) {
  std::size_t next = 0;
  for (const std::string& message : messages)
    if (next < expected.size() && message.find(expected[next]) != std::string::npos) ++next;
  return next == expected.size();
}

TEST(BootToOpeningTest, TheDemoContentBootsToTheOpeningWindowAndItsStartPromptStartsASwitch) {
  engine::Device::Current().Reset();
  const fs::path data = fs::temp_directory_path() / ("vh_boot_test_" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  engine::Application::SetPersistentDataPath(data.string());
  engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
  vhtest::LogCapture log;
  vhtest::DemoBoot boot;
  ASSERT_TRUE(boot.Boot());
  const std::vector<std::string> messages = log.Messages();
  const std::string configLine = log.Contains("Load remote config file.") ? "Load remote config file." : "Load local config file.";
  EXPECT_TRUE(InOrder(messages, {configLine, "backend res url: ", "StartupProcedure Finished.", "Auth begin initial.",
                                 "Auth initial success.", "GameProcedure Do.", "OnStartupWindowFinished"}));
  EXPECT_FALSE(log.Contains("Load game error"));
  vh::GameProcedure* procedure = vh::GameProcedureHelper::Get();
  ASSERT_NE(procedure, nullptr);
  EXPECT_TRUE(procedure->GlobalResIntialSuccess());

  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  ASSERT_NE(windows, nullptr);
  ASSERT_NE(windows->ActiveWindowStack(), nullptr);
  const auto& stack = windows->ActiveWindowStack()->Stack();
  ASSERT_FALSE(stack.empty());
  EXPECT_EQ(stack.back().mWindowName, "GlobalOpeningWindow");
  EXPECT_TRUE(windows->TopWindowStack()->Stack().empty());  // the splash has closed
  auto* opening = dynamic_cast<vh::GlobalOpeningWindow*>(stack.back().mWindowInstantiate.get());
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->SdkStarted());
  EXPECT_TRUE(opening->GlobalResLoaded());

  vh::LoadingManager* loading = vh::LoadingManager::GetSingleton();
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->IsSwitching());
  ASSERT_TRUE(opening->StartButton);
  engine::PointerEventData tap;
  opening->StartButton->OnPointerDown(tap);  // press, release, click: a tap without drag
  opening->StartButton->OnPointerUp(tap);
  opening->StartButton->OnPointerClick(tap);
  EXPECT_TRUE(loading->IsSwitching());
  ASSERT_EQ(windows->TopWindowStack()->Stack().size(), 1u);
  EXPECT_EQ(windows->TopWindowStack()->Stack().back().mWindowName, "LoadingWindow");
  boot.game.StepSeconds(8.0);
  EXPECT_FALSE(loading->IsSwitching());
  EXPECT_TRUE(windows->TopWindowStack()->Stack().empty());
  fs::remove_all(data);
}

}  // namespace
