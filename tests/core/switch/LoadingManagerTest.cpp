/*
 * Drives LoadingManager through switches, frame by frame, against the fakes of SwitchFakes.h. The
 * fixture installs the fakes as services, a test starts a switch, and the manager hands its phase
 * callback to a top window whose coroutine runs the loading timeline. The fakes write what happens
 * into the shared gEvents list, which the tests read for counts, order and times. One switch runs
 * at a time, so a test calls FinishSwitch before it starts the next one on the same manager.
 */
#include "core/switch/LoadingManager.h"

#include <gtest/gtest.h>

#include "core/switch/IAuthSteps.h"
#include "core/switch/LogoutTarget.h"
#include "core/switch/WindowTarget.h"
#include "platform/device/PlayerPrefs.h"
#include "tests/core/switch/SwitchFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

using namespace switchtest;
using vh::TargetType;

// Holds a logout open until the test sets answered, then reports the result in logoutSucceeds,
// which starts as false, so a logout fails unless a test says otherwise.
class FakeAuth final : public vh::IAuthSteps {
 public:
  std::shared_ptr<engine::WaitObject> Initial() override { return nullptr; }
  bool IsInitialSuccessed() override { return true; }
  std::shared_ptr<engine::WaitObject> Logout() override {
    Record("auth.Logout");
    return std::make_shared<engine::WaitUntil>([this] { return answered; });
  }
  bool IsLogoutSuccessed() override { return logoutSucceeds; }
  bool answered = false;
  bool logoutSucceeds = false;
};

class LoadingSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is shared by the whole program, so events of an earlier test would spoil counts and
    // indexes if it were not cleared here.
    gEvents.clear();
    vh::ServiceProvider<vh::ISwitchWindows>::Install([this] { return static_cast<vh::ISwitchWindows*>(&windows); });
    vh::ServiceProvider<vh::ISceneTargetFactory>::Install([this] { return static_cast<vh::ISceneTargetFactory*>(&targets); });
    vh::ServiceProvider<vh::IHomeTargetFactory>::Install([this] { return static_cast<vh::IHomeTargetFactory*>(&targets); });
    vh::ServiceProvider<vh::ISwitchPlayer>::Install([this] { return static_cast<vh::ISwitchPlayer*>(&player); });
    vh::ServiceProvider<vh::IAuthSteps>::Install([this] { return static_cast<vh::IAuthSteps*>(&auth); });
    manager = engine::GameObject::Create("LoadingManager")->AddComponent<vh::LoadingManager>();
  }
  void TearDown() override {
    // The installed lambdas capture this fixture, so they have to be taken out before it is
    // destroyed.
    vh::ServiceProvider<vh::ISwitchWindows>::Install(nullptr);
    vh::ServiceProvider<vh::ISceneTargetFactory>::Install(nullptr);
    vh::ServiceProvider<vh::IHomeTargetFactory>::Install(nullptr);
    vh::ServiceProvider<vh::ISwitchPlayer>::Install(nullptr);
    vh::ServiceProvider<vh::IAuthSteps>::Install(nullptr);
  }

  // Steps frames until the switch has ended (at most 30 s).
  void FinishSwitch() {
    for (int i = 0; i < 30 * 60 && manager->IsSwitching(); ++i) game.Step();
    ASSERT_FALSE(manager->IsSwitching());
    game.Step();  // the loading window's destruction is deferred to the frame end
  }

  vhtest::TestGame game;
  FakeWindows windows;
  FakeTargets targets;
  FakePlayer player;
  FakeAuth auth;
  vh::LoadingManager* manager = nullptr;
};

TEST_F(LoadingSwitchTest, ASwitchCoversTheScreenThenReleasesPreloadsAndPostloadsInOrder) {
  ASSERT_TRUE(manager->SwitchTo(std::make_shared<FakeTarget>("A")));
  FinishSwitch();
  EXPECT_EQ(Count("A.Preload"), 1);  // the first switch has no previous target to release

  gEvents.clear();
  const double start = engine::Time::realtimeSinceStartup();
  engine::Time::SetTimeScale(0.0f);  // the fades and the minimum time run on real time
  int actions = 0;
  ASSERT_TRUE(manager->SwitchTo(std::make_shared<FakeTarget>("B", TargetType::None, 2), [&] {
    ++actions;
    Record("action");
  }));
  EXPECT_TRUE(manager->IsSwitching());
  // The Ref turns false once its object is destroyed, which is how the end of the test sees that
  // the loading window is gone.
  engine::Ref<engine::GameObject> window(manager->LoadingWindow());
  ASSERT_TRUE(window);
  FinishSwitch();
  engine::Time::SetTimeScale(1.0f);

  ASSERT_NE(Find("A.Release"), nullptr);
  EXPECT_GE(Find("A.Release")->at - start, 3.0 - 1e-6);  // fade-in 1 s + minimum time 2 s
  EXPECT_EQ(Count("A.Release"), 1);
  EXPECT_EQ(Count("B.Preload"), 3);  // polled until it answers Continue
  EXPECT_EQ(actions, 1);             // the caller's action runs once, not on every poll
  EXPECT_LT(IndexOf("fade-in"), IndexOf("A.Release"));
  EXPECT_LT(IndexOf("A.Release"), IndexOf("action"));
  EXPECT_LT(IndexOf("action"), IndexOf("B.Preload"));
  EXPECT_LT(IndexOf("B.Postload"), IndexOf("fade-out"));
  EXPECT_FALSE(window);
  EXPECT_EQ(manager->LoadingWindow(), nullptr);
}

TEST_F(LoadingSwitchTest, PostloadThatWaitsKeepsTheFadeOutBack) {
  ASSERT_TRUE(manager->SwitchTo(std::make_shared<FakeTarget>("A", TargetType::None, 0, 3)));
  FinishSwitch();
  EXPECT_EQ(Count("A.Postload"), 4);
  // IndexOf gives the first of the four Postload events; the last lies at least 3 places later,
  // and the fade-out has to come after that place.
  EXPECT_LT(IndexOf("A.Postload") + 3, IndexOf("fade-out"));
}

TEST_F(LoadingSwitchTest, ASecondSwitchDuringASwitchIsRefused) {
  ASSERT_TRUE(manager->SwitchTo(std::make_shared<FakeTarget>("A")));
  // 1.5 s is past the 1 s fade-in but inside the 2 s minimum time, so the first switch is still
  // running.
  game.StepSeconds(1.5);
  EXPECT_FALSE(manager->SwitchTo(std::make_shared<FakeTarget>("B")));
  EXPECT_FALSE(manager->SwitchToWindow("W", "g", std::nullopt, {}));
  EXPECT_EQ(windows.topWindows, 1);
  FinishSwitch();
  // A refused target is dropped, not queued: B loads only after it is passed again.
  EXPECT_EQ(Count("B.Preload"), 0);
  EXPECT_TRUE(manager->SwitchTo(std::make_shared<FakeTarget>("B")));
  FinishSwitch();
  EXPECT_EQ(Count("A.Release"), 1);
  EXPECT_EQ(Count("B.Preload"), 1);
}

TEST_F(LoadingSwitchTest, FallbacksAreTheTwoNewestMainTargetsAndAreTakenOnlyByAcceptedSwitches) {
  for (const char* name : {"A", "B", "C"}) {
    ASSERT_TRUE(manager->SwitchTo(std::make_shared<FakeTarget>(name, TargetType::MainUI)));
    FinishSwitch();
  }
  // A, the oldest, has dropped out; the newest fallback, C, gets the new parameters below and A
  // gets none.
  EXPECT_EQ(manager->FallbackCount(), 2);

  ASSERT_TRUE(manager->SwitchToSceneSelector({}, true, 5));
  EXPECT_EQ(Count("C.SetParam"), 1);
  EXPECT_EQ(Count("A.SetParam"), 0);
  // Refused while switching: the list keeps its targets.
  EXPECT_FALSE(manager->SwitchToSceneSelector({}, true, 6));
  EXPECT_EQ(manager->FallbackCount(), 2);
  EXPECT_EQ(Count("C.SetParam"), 1);
  FinishSwitch();
  EXPECT_EQ(Count("C.Release"), 1);  // C was the previous target and comes back as the new one
  EXPECT_EQ(Count("C.Preload"), 2);
}

// One row of inputs and the id the main window must receive. In the rows a non-zero back id wins
// (7). With a back id of 0 and useUnlock false, the player's last scene is used (9); the rows left
// over have no player data and give the target scene id (3).
struct MainWindowCase {
  bool useUnlock;
  int targetSceneId;
  int playermakerbackId;
  std::optional<int> lastSceneId;  // none: no player data loaded
  int expectedId;
};

TEST_F(LoadingSwitchTest, MainWindowParametersComeFromTheBackIdTheSceneIdOrTheLastScene) {
  const MainWindowCase cases[] = {
      {true, 3, 7, std::nullopt, 7}, {true, 3, 0, std::nullopt, 3}, {false, 3, 0, 9, 9},
      {false, 3, 7, 9, 7},           {false, 3, 0, std::nullopt, 3},
  };
  for (const MainWindowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "unlock " << c.useUnlock << " back " << c.playermakerbackId);
    player.lastSceneId = c.lastSceneId;
    // No case finishes its switch, and a manager that is still switching refuses another, so each
    // case gets its own manager, which also starts with no fallbacks.
    manager = engine::GameObject::Create("LoadingManager")->AddComponent<vh::LoadingManager>();
    ASSERT_TRUE(manager->SwitchToMainWindow({}, c.useUnlock, c.targetSceneId, c.playermakerbackId));
    ASSERT_TRUE(targets.lastComposite);
    auto* window = dynamic_cast<vh::WindowTarget*>(targets.lastComposite->parts.at(0).get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WindowName(), "MainWindow");
    EXPECT_EQ(window->GroupName(), "sceneselector");
    EXPECT_EQ(window->Type(), TargetType::MainUI);
    ASSERT_EQ(window->Param().size(), 2u);
    EXPECT_EQ(std::any_cast<int>(window->Param()[0]), c.expectedId);
    EXPECT_EQ(std::any_cast<bool>(window->Param()[1]), c.useUnlock);
    EXPECT_EQ(manager->FallbackCount(), 1);
  }
}

TEST_F(LoadingSwitchTest, SceneSelectorWithoutFallbackUsesTheLastSceneForTheMainWindow) {
  player.lastSceneId = 9;
  // No main target was shown before, so there is no fallback to reuse and a main window is built.
  // Its id is the last scene, 9, not the 3 passed here.
  ASSERT_TRUE(manager->SwitchToSceneSelector({}, false, 3));
  auto* window = dynamic_cast<vh::WindowTarget*>(targets.lastComposite->parts.at(0).get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(std::any_cast<int>(window->Param()[0]), 9);
  EXPECT_FALSE(std::any_cast<bool>(window->Param()[1]));
  FinishSwitch();
  // FakeComposite forwards only Preload to its parts, so the window was opened in that step.
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.opened[0].subGroups, (std::vector<std::string>{"shop", "home"}));
}

TEST_F(LoadingSwitchTest, AWindowTargetOpensWithTheParametersSetBeforeItsPreload) {
  auto target = std::make_shared<vh::WindowTarget>("W", "g", std::nullopt, vh::SwitchParams{1});
  target->SetParam({2, true});
  ASSERT_TRUE(manager->SwitchTo(target));
  FinishSwitch();
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(windows.opened[0].params.at(0)), 2);
  ASSERT_NE(target->Window(), nullptr);
  ASSERT_TRUE(manager->SwitchTo(std::make_shared<FakeTarget>("next")));
  engine::Ref<engine::GameObject> opened(target->Window());
  FinishSwitch();
  EXPECT_FALSE(opened);  // released by the next switch
}

TEST_F(LoadingSwitchTest, AFailedLogoutStillLogsOutAndBringsBackTheOpeningWindow) {
  vhtest::LogCapture log;
  engine::PlayerPrefs::SetInt(vh::kLoginTypeKey, 2);
  ASSERT_TRUE(manager->SwitchToLogout());
  // 4 s are more than the 1 s fade-in plus the 2 s minimum time, so the switch has reached its
  // post-load step and is held there by the unanswered logout.
  game.StepSeconds(4.0);
  EXPECT_EQ(Count("stack(release)"), 1);
  EXPECT_TRUE(windows.opened.empty());  // the post-load step waits for the SDK
  EXPECT_TRUE(manager->IsSwitching());
  // Ends the wait while logoutSucceeds is still false: the error is logged, yet the player goes
  // offline and the opening window is created.
  auth.answered = true;
  FinishSwitch();
  EXPECT_TRUE(log.Contains("logout error."));
  EXPECT_FALSE(player.online);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("__LoginType__"));
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.opened[0].name, "GlobalOpeningWindow");
  EXPECT_EQ(windows.opened[0].group, "opening");
  EXPECT_TRUE(std::any_cast<bool>(windows.opened[0].params.at(0)));
  EXPECT_TRUE(std::any_cast<bool>(windows.opened[0].params.at(1)));
}

}  // namespace
