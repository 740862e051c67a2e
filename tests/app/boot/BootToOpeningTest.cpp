/*
 * Boots the demo content from an empty data folder and follows it to the opening window, the
 * offline guest login and the first scene. The first test walks the whole path and checks the log,
 * the windows and the player at each stop; the second repeats login and start tap on two platforms
 * to compare the restore checks. Both step the game by hand, so each state is reached by counted
 * frames or seconds.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/startup/GameProcedureHelper.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/PlayerPrefs.h"
#include "player/myself/Myself.h"
#include "scene/root/Scene.h"
#include "core/startup/GlobalObjects.h"
#include "shell/opening/GlobalOpeningWindow.h"
#include "tests/app/boot/DemoBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ui/Tap.h"
#include "ui/windows/WindowManager.h"

namespace {

namespace fs = std::filesystem;

// Whether the lines appear in this order among the log's messages.
bool InOrder(const std::vector<std::string>& messages, const std::vector<std::string>& expected) {
  // Index of the next expected text. Each message can match at most one, and other messages may
  // lie between. For expected {a, b}, the messages b, a, b pass: the first b is skipped, then a
  // and b raise the index to 2. The messages b, a stop at 1 and fail.
  std::size_t next = 0;
  for (const std::string& message : messages)
    if (next < expected.size() && message.find(expected[next]) != std::string::npos) ++next;
  return next == expected.size();
}

// A fresh device with an empty persistent data folder of this name and the demo bundles.
fs::path FreshDevice(const std::string& name) {
  engine::Device::Current().Reset();
  // The process id separates parallel runs; removing the folder first clears what an earlier run
  // with the same id left, since saved data would make the player no longer new.
  const fs::path data = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  engine::Application::SetPersistentDataPath(data.string());
  engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
  return data;
}

// The log is declared before the boot, so it captures from the first message on and is destroyed
// after the game.
TEST(BootToOpeningTest, TheDemoContentBootsToTheOpeningWindowLogsInAsGuestOfflineAndItsStartPromptStartsTheFirstScene) {
  const fs::path data = FreshDevice("vh_boot_test");
  vhtest::LogCapture log;
  vhtest::DemoBoot boot;
  ASSERT_TRUE(boot.Boot());
  const std::vector<std::string> messages = log.Messages();
  // Either config source is accepted; the one that was logged becomes the first line of the
  // expected order.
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
  // The cast gives null for a window of another type, and the assertion then ends the test before
  // the pointer is used.
  auto* opening = dynamic_cast<vh::GlobalOpeningWindow*>(stack.back().mWindowInstantiate.get());
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->SdkStarted());
  EXPECT_TRUE(opening->GlobalResLoaded());

  // Nobody chose a login type yet: the buttons, no start prompt.
  ASSERT_TRUE(opening->GuestButton && opening->Background && opening->ClickToStart);
  EXPECT_TRUE(opening->GuestButton->gameObject()->activeSelf());
  EXPECT_FALSE(opening->ClickToStart->gameObject()->activeSelf());
  EXPECT_FALSE(opening->Ready());

  vh::LoadingManager* loading = vh::LoadingManager::GetSingleton();
  ASSERT_NE(loading, nullptr);
  using vhtest::Click;
  // A tap on the background must do nothing until a login has made the window ready.
  Click(opening->Background.get());  // no start prompt yet
  EXPECT_FALSE(loading->IsSwitching());
  Click(opening->GuestButton.get());
  // The frame limit ends the loop if the login gets stuck, and the assertion after it reports
  // that.
  for (int frame = 0; frame < 600 && !opening->Ready(); ++frame) boot.game.Step();
  ASSERT_TRUE(opening->Ready());
  // The advertiser starts between the account login and the game-server step.
  EXPECT_TRUE(InOrder(log.Messages(), {"Auth login success.", "AdSystem select: ", "play game without net!"}));
  // The choice is saved on the device as the login type.
  EXPECT_EQ(engine::PlayerPrefs::GetString("__LoginType__"), "Guest");
  vh::Myself* myself = vh::Myself::GetSingleton();
  ASSERT_NE(myself, nullptr);
  EXPECT_EQ(myself->UserId, "mpqowieuryzxncbvtlmpqowieuryzxncbvtlmp");  // the start scene's offline account
  EXPECT_FALSE(myself->Online);
  // The window has swapped its controls: the start prompt shows and the guest button is hidden,
  // the reverse of the state before the login.
  EXPECT_TRUE(opening->ClickToStart->gameObject()->activeSelf());
  EXPECT_EQ(opening->ClickToStart->TextId(), 1040);
  EXPECT_FALSE(opening->GuestButton->gameObject()->activeSelf());

  EXPECT_FALSE(loading->IsSwitching());
  Click(opening->Background.get());
  // The switch begins within the click itself, without a frame step.
  EXPECT_TRUE(loading->IsSwitching());
  Click(opening->Background.get());  // the start tap is taken once
  // One loading window after two taps shows that the second tap started nothing.
  ASSERT_EQ(windows->TopWindowStack()->Stack().size(), 1u);
  EXPECT_EQ(windows->TopWindowStack()->Stack().back().mWindowName, "LoadingWindow");
  // The loading window's 1 s fade-in, 2 s minimum and 4 s fade-out make 7 s, which leaves about
  // one second for loading the scene.
  boot.game.StepSeconds(8.0);
  EXPECT_FALSE(loading->IsSwitching());
  EXPECT_TRUE(windows->TopWindowStack()->Stack().empty());
  vh::Scene* scene = vh::GlobalObjects::GetSingleton()->SceneRoot->GetComponentInChildren<vh::Scene>();
  ASSERT_NE(scene, nullptr);  // a new player starts in the first scene
  EXPECT_EQ(scene->SceneInfo()->SceneId, 1);
  fs::remove_all(data);
}

// Runs the same steps on both platforms, with Linux as the control: the first restore check is
// expected once on each, the second only on Android.
TEST(BootToOpeningTest, OnAndroidTheStartTapChecksTheRestoreAgain) {
  for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android}) {
    const fs::path data = FreshDevice("vh_boot_restore_test");
    vhtest::LogCapture log;
    // A new log and boot for each pass, so the counts below cover one platform only.
    vhtest::DemoBoot boot;
    ASSERT_TRUE(boot.Boot());
    auto* opening = dynamic_cast<vh::GlobalOpeningWindow*>(
        vh::WindowManager::GetSingleton()->ActiveWindowStack()->Stack().back().mWindowInstantiate.get());
    ASSERT_NE(opening, nullptr);
    // The first round logs in as guest and waits until the window is ready; the second taps the
    // background to start, and its wait ends at once because the window is ready already.
    for (vh::DynamicEventGameObject* target : {opening->GuestButton.get(), opening->Background.get()}) {
      vhtest::Click(target);
      for (int frame = 0; frame < 600 && !opening->Ready(); ++frame) boot.game.Step();
      // Set after the first round's login, so boot and login run on the default platform and only
      // the start tap sees the chosen one.
      engine::Application::SetPlatform(platform);
    }
    // Gives the second check time to finish and log its success before the counts are read.
    boot.game.StepSeconds(2.5);
    const bool android = platform == engine::RuntimePlatform::Android;
    EXPECT_EQ(log.Count("begin check restore."), 1);
    EXPECT_EQ(log.Count("[check again] check restore."), android ? 1 : 0);
    EXPECT_EQ(log.Count("[check again] CheckRestore success."), android ? 1 : 0);
    fs::remove_all(data);
  }
}

}  // namespace
