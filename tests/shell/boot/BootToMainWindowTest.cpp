/*
 * Boots the game from its start scene and walks a guest through login to the main window, then
 * visits the five pages by their dock buttons. The fixture points the game at a private data
 * folder and registers the startup services, which must happen before the scene is loaded.
 * Progress is made by stepping frames, and the scene record is edited between login and the start
 * prompt so that the main window is reached.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/StartScene.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/catalogue/SceneManager.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/opening/GlobalOpeningWindow.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

namespace fs = std::filesystem;

void Tap(engine::GameObject* object) {
  // A fatal assertion in a helper leaves only the helper: a null object marks the test as failed,
  // but the caller goes on.
  ASSERT_NE(object, nullptr);
  engine::PointerEventData tap;
  auto* binding = vh::DynamicEventGameObject::Get(object);
  binding->OnPointerDown(tap);  // press, release, click: a tap without drag
  binding->OnPointerUp(tap);
  binding->OnPointerClick(tap);
}

// The game as it ships: splash, opening window, a guest's offline login, the start prompt, and
// the main window for a player whose first scene is complete.
class BootToMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Device::Current().Reset();
    // The process id keeps test processes that run at the same time out of each other's folder. A
    // folder left behind under the same id is removed first, so the player starts without saved
    // data.
    mRoot = fs::temp_directory_path() / ("vh_boot_main_" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
    fs::create_directories(mRoot / "data");
    engine::Application::SetPersistentDataPath((mRoot / "data").string());
    engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
    vh::IStartupServices::Register(&mServices);
  }
  void TearDown() override {
    // The registration holds the address of a fixture member, so it is cleared here, before that
    // member is destroyed.
    vh::IStartupServices::Register(nullptr);
    // The overload with an error code does not throw when the folder can't be removed.
    std::error_code error;
    fs::remove_all(mRoot, error);
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  fs::path mRoot;

 private:
  vh::ShellStartupServices mServices;
};

TEST_F(BootToMainWindowTest, AGuestWhoseFirstSceneIsCompleteReachesTheMainWindowWithItsFivePages) {
  ASSERT_TRUE(vh::app::LoadStartScene(VH_START_SCENE));
  game.StepFrames(1200);
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  ASSERT_NE(windows, nullptr);
  ASSERT_FALSE(windows->ActiveWindowStack()->Stack().empty());
  auto* opening = dynamic_cast<vh::GlobalOpeningWindow*>(windows->ActiveWindowStack()->Stack().back().mWindowInstantiate.get());
  ASSERT_NE(opening, nullptr) << ::testing::PrintToString(log.Messages());
  Tap(opening->GuestButton->gameObject());
  // Waits at most 600 frames, so a login that hangs fails at the assertion below instead of
  // looping forever.
  for (int frame = 0; frame < 600 && !opening->Ready(); ++frame) game.Step();
  ASSERT_TRUE(opening->Ready());

  vh::PlayerData* record = vh::Myself::GetSingleton()->PlayerData();
  ASSERT_NE(record, nullptr);
  const std::string first = vh::SceneManager::GetSingleton()->SceneInfos().front()->SceneName();
  // Must be set before the background is tapped, as the prompt leads to the main window for a
  // player whose first scene is complete.
  record->GetOrNewScene(first)->success = 1;
  Tap(opening->Background->gameObject());
  game.StepSeconds(8.0);

  vh::MainWindow* main = vh::MainWindow::Instance();
  ASSERT_NE(main, nullptr) << ::testing::PrintToString(log.Messages());
  engine::Transform* pages = main->ShowWindow->transform();
  ASSERT_EQ(pages->childCount(), 5);
  ASSERT_EQ(main->DockButtons.size(), 5u);
  ASSERT_NE(main->GetCurrWindow(), nullptr);
  // rfind with position 0 is a prefix test, so a suffix after SelectorPage in the object's name
  // does no harm.
  EXPECT_EQ(main->GetCurrWindow()->name().rfind("SelectorPage", 0), 0u) << main->GetCurrWindow()->name();
  // A tap on each dock button shows its page, docked in the order of the buttons.
  for (int i : {0, 2, 4, 3, 1}) {
    // The order 0, 2, 4, 3, 1 moves both ways and skips neighbours, so a page that could be
    // reached only from the one beside it would show up.
    Tap(main->DockButtons[static_cast<std::size_t>(i)]->gameObject());
    game.StepFrames(2);
    engine::GameObject* page = pages->GetChild(i)->gameObject();
    EXPECT_EQ(main->GetCurrWindow(), page) << i;
    EXPECT_EQ(page->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f) << i;
    EXPECT_TRUE(main->DockButtons[static_cast<std::size_t>(i)]->Effect->Selected()) << i;
  }
  EXPECT_EQ(log.CountOfType(engine::LogType::Exception), 0);
}

}  // namespace
