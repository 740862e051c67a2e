// The game as it ships, headless: the main window's home page played through the tutorial, then
// a second run on the same data folder shows the same home.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/StartScene.h"
#include "core/switch/LoadingManager.h"
#include "home/floating/HomeBlockWaitForUnlockWindow.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "home/guide/HomeMarkGuide.h"
#include "home/scene/HomeBlock.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeMark.h"
#include "home/scene/HomeMarkLockWindow.h"
#include "home/scene/HomeMarkTimerWindow.h"
#include "home/scene/HomeRepairBuyCDWindow.h"
#include "home/scene/HomeScene.h"
#include "home/scene/HomeSelectItemWindow.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/loop/Time.h"
#include "platform/tween/TweenRelativePosition.h"
#include "platform/ui/InputDriver.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/ui/Tap.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"
#include "ui/windows/WumiMsgBox.h"

namespace {

namespace fs = std::filesystem;
using vhtest::Click;

// The folder is named after the process and shared by both tests. The second test reads what the
// first one saved, so they must run in one process and in the order written.
const fs::path& Root() {
  static const fs::path root = fs::temp_directory_path() / ("vh_home_play_" + std::to_string(::getpid()));
  return root;
}

// Searches the top, active and bottom stacks in that order and returns the first match, or null.
// The name is matched as a prefix because an instantiated window's object name carries a suffix,
// as in GlobalOpeningWindow(Clone). A window already queued for destruction counts as closed.
engine::GameObject* OpenWindow(const std::string& name) {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  for (vh::WindowStack* stack : {windows->TopWindowStack(), windows->ActiveWindowStack(), windows->BottomWindowStack()}) {
    if (!stack) continue;
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name) &&
          !info.mWindowInstantiate->gameObject()->isDestroyQueued())
        return info.mWindowInstantiate->gameObject();
  }
  return nullptr;
}

// Follows a slash-separated path one child at a time. A null root or a missing step gives null.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
  engine::GameObject* at = root;
  for (std::size_t start = 0; at && start <= path.size();) {
    // A last part without a slash ends at the path's size. For Panel/Ok the first round takes 0 to
    // 5, Panel, and sets start to 6; the second takes 6 to 8, Ok, and sets start to 9, past the
    // size, which ends the loop.
    const std::size_t slash = std::min(path.find('/', start), path.size());
    at = at->FindChild(path.substr(start, slash - start));
    start = slash + 1;
  }
  return at;
}

// A run of the shipped game on the shared data folder, logged in as a guest, on the home page.
class HomePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Device::Current().Reset();
    // The data folder is kept if it exists, since it carries the save from the first test to the
    // second. The streaming copy is made afresh, because fs::copy without an overwrite option
    // reports an error on files that already exist.
    fs::create_directories(Root() / "data");
    fs::remove_all(Root() / "streaming");
    fs::copy(VH_STREAMING_ASSETS, Root() / "streaming", fs::copy_options::recursive);
    engine::Application::SetPersistentDataPath((Root() / "data").string());
    engine::Application::SetStreamingAssetsPath((Root() / "streaming").string());
    vh::IStartupServices::Register(&mServices);
    ASSERT_TRUE(vh::app::LoadStartScene(VH_START_SCENE));
    // The tap is set for frame 1200, and stepping to 1600 leaves 400 frames for the login to load
    // the player that is read next.
    mInput.TapObject(1200, "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/GlobalOpeningWindow(Clone)/Buttons/Guest");
    while (engine::Time::frameCount() < 1600) game.Step();
    record = vh::Myself::GetSingleton()->PlayerData();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToMainWindow({}, false, 1, 0));
    // At least 60 frames run whatever IsSwitching says, then the loop goes on until the switch
    // ends. The limit of 1200 keeps a switch that hangs from blocking the test.
    for (int frame = 0; frame < 1200 && (frame < 60 || vh::LoadingManager::GetSingleton()->IsSwitching()); ++frame) game.Step();
    ASSERT_NE(vh::MainWindow::Instance(), nullptr);
    // The home page is reached through the dock, and the scene is asked for only after a few
    // frames have run.
    vh::MainWindow::Instance()->OnDockClick("Button3");
    game.StepFrames(3);
    home = vh::HomeManager::GetSingleton()->CurrentScene();
    ASSERT_NE(home, nullptr);
  }
  // The services are a member of the fixture, so they are unregistered before the fixture is
  // destroyed and the registered pointer goes stale.
  void TearDown() override { vh::IStartupServices::Register(nullptr); }

  // Looks a mark up by its object's name; null when there is none, so callers assert before using
  // it.
  vh::HomeMark* Mark(const std::string& name) {
    for (vh::HomeMark* mark : home->gameObject()->GetComponentsInChildren<vh::HomeMark>(true))
      if (mark->gameObject()->name() == name) return mark;
    return nullptr;
  }
  vh::HomeBlock* Block(const std::string& name) {
    // Entries of the list can be null and are skipped.
    for (const auto& block : home->BlockList())
      if (block && block->gameObject()->name() == name) return block.get();
    return nullptr;
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  // Points at the live player data, so the tests see changes as the game makes them and can also
  // set values directly.
  vh::PlayerData* record = nullptr;
  vh::HomeScene* home = nullptr;

 private:
  engine::InputDriver mInput;
  vh::ShellStartupServices mServices;
};

TEST_F(HomePlayTest, TheTutorialUnlocksRepairsFinishesWithDiamondsCollectsAndPicksAVariant) {
  EXPECT_TRUE(home->gameObject()->activeInHierarchy());
  // A known balance, so that the price of finishing the repair can be read off: 10 before, 9
  // after.
  record->diamond = 10;
  vh::HomeBlock* porch = Block("Porch");
  ASSERT_NE(porch, nullptr);
  ASSERT_NE(porch->UnlockWindow(), nullptr);
  Click(porch->UnlockWindow()->UnlockButton.get());
  game.StepFrames(3);
  ASSERT_TRUE(record->homeBlockMap.contains("Porch"));
  // The message box is closed if it is open, and the test goes on either way.
  if (engine::GameObject* mascot = OpenWindow(vh::WumiMsgBox::kWindowName)) mascot->GetComponent<vh::WumiMsgBox>()->OnBackClick();
  game.StepSeconds(1.0);

  vh::HomeMark* lamp = Mark("Lamp");
  ASSERT_NE(lamp, nullptr);
  Click(lamp->gameObject());
  game.StepFrames(3);
  // Each step clicks a control of the window that the step before it opened, with a few frames
  // between so that the window exists by then.
  Click(Child(OpenWindow(vh::HomeMarkLockWindow::kWindowName), "Panel/Button"));
  game.StepFrames(3);
  ASSERT_NE(lamp->TimerWindow(), nullptr);
  EXPECT_EQ(lamp->TimerWindow()->TimeText->text(), "00:05");

  // Only three frames have passed since the timer showed five seconds, so the repair is still
  // running and is ended by paying, not by waiting.
  Click(lamp->TimerWindow()->Button.get());
  game.StepFrames(3);
  Click(Child(OpenWindow(vh::HomeRepairBuyCDWindow::kWindowName), "Panel/Ok"));
  game.StepFrames(3);
  EXPECT_EQ(record->diamond, 9u);
  ASSERT_NE(lamp->CompleteWindow(), nullptr);

  Click(lamp->CompleteWindow()->CompleteButton.get());
  game.StepFrames(3);
  engine::GameObject* choice = OpenWindow(vh::HomeSelectItemWindow::kWindowName);
  ASSERT_NE(choice, nullptr);
  // The main window's bars slide away during the choice and back after it.
  engine::TweenRelativePosition* bar = vh::MainWindow::Instance()->TopBgTween.get();
  ASSERT_NE(bar, nullptr);
  // Forward is the bars sliding out. The same tween must report Reverse once the choice is
  // confirmed, so the pointer is kept for the second check.
  EXPECT_EQ(bar->direction(), engine::UITweener::Direction::Forward);
  auto* window = choice->GetComponent<vh::HomeSelectItemWindow>();
  ASSERT_EQ(window->Items().size(), 2u);
  // Picks the second of the two items, so the saved choice differs from simply keeping the first.
  Click(window->Items()[1]->gameObject());
  Click(Child(choice, "Panel/Ok"));
  game.StepFrames(3);
  EXPECT_NE(OpenWindow(vh::kSelectGuideWindow), nullptr);
  EXPECT_EQ(bar->direction(), engine::UITweener::Direction::Reverse);
  // at throws when the block or the mark was not saved, which GoogleTest reports as a failure of
  // this test.
  const vh::HomeMarkData& saved = record->homeBlockMap.at("Porch").markMap.at("Lamp");
  EXPECT_EQ(saved.uintVal1, 2005u);
  EXPECT_EQ(saved.uintVal2, 1u);
  EXPECT_EQ(vh::HomeManager::GetSingleton()->CurrCount(), 1);
  // The save cycle writes the record.
  game.StepSeconds(1.0);
}

TEST_F(HomePlayTest, ASecondRunOnTheSameDataShowsTheSameHome) {
  // Stops here when the first test has not run or failed early, since what follows rests on its
  // save.
  ASSERT_TRUE(record->homeBlockMap.contains("Porch")) << "the first run left no home";
  vh::HomeMark* lamp = Mark("Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->GetMarkState(), vh::HomeMarkPlace::MarkLockState::Custom);
  // The same 2005 that the first test found in uintVal1, now read back through the mark that shows
  // it.
  EXPECT_EQ(lamp->ShownItemId(), 2005u);
  // An unlocked block has no unlock window. Parlour was never unlocked and still has one, which
  // shows that the state is kept per block.
  EXPECT_EQ(Block("Porch")->UnlockWindow(), nullptr);
  EXPECT_NE(Block("Parlour")->UnlockWindow(), nullptr);
  EXPECT_EQ(vh::HomeManager::GetSingleton()->CurrCount(), 1);
  // The last user of the shared folder removes it; with an error code a failed removal does not
  // throw.
  std::error_code error;
  fs::remove_all(Root(), error);
}

}  // namespace
