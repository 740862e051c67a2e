/*
 * Checks the behaviour that three entry windows share: a backdrop that arms after a delay, a close
 * that runs the back action once however often it is asked for, and stamina that is paid only when
 * a scene switch begins. The fixture tests keep one world and reopen windows in it, while the
 * start test builds a fresh world per case, so a switch begun in one case cannot reach the next.
 * Where a window may vanish during a test it is held in an engine::Ref, which turns false once the
 * window is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/switch/LoadingManager.h"
#include "platform/object/GameObject.h"
#include "player/data/PlayerData.h"
#include "selection/entry/EntryWindow.h"
#include "selection/entry/MasterTipWindow.h"
#include "selection/entry/QingMSceneWindow.h"
#include "selection/entry/SceneWindow.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::SelectionWorld;

struct Kind {
  const char* name;
  const char* group;
  int sceneId;
  double armSeconds;
  const char* start;  // path of the start control, empty when the window starts nothing
};

// The delays differ by window: 1.0 second for SceneWindow and 0.5 for the other two. Tests derive
// their waiting times from armSeconds, so a changed delay has to be changed here as well.
const Kind kKinds[] = {
    {vh::SceneWindow::kWindowName, vh::SceneWindow::kUIGroup, 4001, 1.0, "Panel/NormalNode/Start"},
    {vh::MasterTipWindow::kWindowName, vh::MasterTipWindow::kUIGroup, 4004, 0.5, ""},
    {vh::QingMSceneWindow::kWindowName, vh::QingMSceneWindow::kUIGroup, 4006, 0.5, "Panel/Open"},
};

class EntryFrameTest : public ::testing::Test {
 protected:
  // Each call makes a new counter, so backs speaks only for the window opened last. The lambda
  // holds its own shared pointer, so a late callback from an earlier window would raise the old
  // counter and not the current one.
  engine::GameObject* Open(const Kind& kind) {
    backs = std::make_shared<int>(0);
    auto count = backs;
    return world.active()->CreateWindow(kind.name, kind.group, {kind.sceneId, vh::Action([count] { ++*count; })});
  }
  vh::PlayerData& record() { return world.players().record(); }

  SelectionWorld world;
  std::shared_ptr<int> backs;
};

TEST_F(EntryFrameTest, TheBackdropArmsAfterItsDelayAndClosesOnceWithOneBackAction) {
  for (const Kind& kind : kKinds) {
    engine::Ref<engine::GameObject> window(Open(kind));
    ASSERT_TRUE(window) << kind.name;
    // Stops 0.15 seconds short of arming, at 0.85 or 0.35 seconds. The full second stepped after
    // the tap then carries the window past its delay, so the same wait also shows that the early
    // tap was not kept for later.
    world.game().StepSeconds(kind.armSeconds - 0.15);
    world.Tap(window.get(), "Background");
    world.game().StepSeconds(1.0);
    EXPECT_TRUE(window) << kind.name << ": a tap before arming does nothing";
    EXPECT_EQ(*backs, 0) << kind.name;

    world.Tap(window.get(), "Background");
    // The second tap and the back key arrive while the first tap's close is still under way.
    // Together they must still give a count of one.
    world.Tap(window.get(), "Background");
    world.BackKey();
    world.game().StepSeconds(1.0);
    EXPECT_FALSE(window) << kind.name;
    EXPECT_EQ(*backs, 1) << kind.name;
  }
}

TEST_F(EntryFrameTest, TheBackKeyClosesThroughTheSameRoad) {
  for (const Kind& kind : kKinds) {
    engine::Ref<engine::GameObject> window(Open(kind));
    world.game().StepSeconds(kind.armSeconds + 0.1);
    world.BackKey();
    world.BackKey();
    world.game().StepSeconds(1.0);
    EXPECT_FALSE(window) << kind.name;
    EXPECT_EQ(*backs, 1) << kind.name << ": the back action runs, so the carousel fades back in";
  }
}

TEST(EntryStartTest, StartPaysOnlyForASwitchThatStarted) {
  enum class Setup { Enough, Short, Infinite, SwitchRunning };
  struct Case {
    const char* name;
    // Short and Infinite both begin with 1 stamina, below either cost, so the infinite flag alone
    // decides between a refusal and a free start.
    Setup setup;
    float staminaAfter;
    bool switched;
    bool windowClosedWithBack;
  };
  const Case cases[] = {
      {"enough stamina", Setup::Enough, 2.0f, true, false},
      {"too little stamina", Setup::Short, 1.0f, false, true},
      {"infinite stamina", Setup::Infinite, 1.0f, true, false},
      {"another switch runs", Setup::SwitchRunning, 5.0f, false, false},
  };
  for (const Kind& kind : kKinds) {
    if (!*kind.start) continue;
    for (const Case& c : cases) {
      SelectionWorld fresh;
      vh::PlayerData& player = fresh.players().record();
      player.stamina = c.setup == Setup::Short || c.setup == Setup::Infinite ? 1.0f : 5.0f;
      player.infiniteStamina = c.setup == Setup::Infinite;
      auto backCount = std::make_shared<int>(0);
      engine::Ref<engine::GameObject> window(fresh.active()->CreateWindow(
          kind.name, kind.group, {kind.sceneId, vh::Action([backCount] { ++*backCount; })}));
      ASSERT_TRUE(window) << kind.name;
      fresh.game().StepSeconds(kind.armSeconds + 0.1);
      if (c.setup == Setup::SwitchRunning) {
        // Begins a foreign switch before the tap. Stamina is 5 here, enough for a cost of 3 or 4,
        // so the refusal can only come from the running switch.
        ASSERT_TRUE(fresh.loading().SwitchToScene(1));
      }
      // Read after the setup above, so the comparison below counts only the switches that the taps
      // add.
      const std::size_t before = fresh.switchedScenes().size();
      const int cost = kind.sceneId == 4006 ? 4 : 3;
      // Two more than the cost, so that both kinds end on the same 2.0 from the table: 5 - 3 for
      // scene 4001 and 6 - 4 for scene 4006.
      if (c.setup == Setup::Enough) player.stamina = static_cast<float>(cost) + 2.0f;
      fresh.Tap(window.get(), kind.start);
      // Taken between the taps, so it records what the first tap alone brought up. The second tap
      // then checks that a started window does not charge or switch again.
      const bool shortageShown = fresh.Window("NoEnoughWindow") != nullptr;
      fresh.Tap(window.get(), kind.start);
      EXPECT_FLOAT_EQ(player.stamina, c.staminaAfter) << kind.name << ": " << c.name;
      EXPECT_EQ(fresh.switchedScenes().size() - before, c.switched ? 1u : 0u) << kind.name << ": " << c.name;
      EXPECT_EQ(shortageShown, c.setup == Setup::Short) << kind.name << ": " << c.name;
      // The loading window covers the screen for its fade-in and minimum time first.
      fresh.game().StepSeconds(3.5);
      EXPECT_EQ(*backCount, c.windowClosedWithBack ? 1 : 0) << kind.name << ": " << c.name;
      // The switch's fade-in takes a started window; a refused one stays.
      EXPECT_EQ(static_cast<bool>(window), !c.switched && !c.windowClosedWithBack) << kind.name << ": " << c.name;
    }
  }
}

TEST_F(EntryFrameTest, APermissionAskedOnceAndACancelPaysNothingAndLetsTheNextTapAskAgain) {
  record().stamina = 10.0f;
  // Hold leaves each request open until the test calls Answer, which makes room for a second tap
  // during the wait.
  world.permissions().script = vhtest::ScriptedPermission::Script::Hold;
  engine::Ref<engine::GameObject> window(world.active()->CreateWindow(vh::SceneWindow::kWindowName, vh::SceneWindow::kUIGroup,
                                                                      {4002, vh::Action()}));
  ASSERT_TRUE(window);
  world.game().StepSeconds(1.1);
  world.Tap(window.get(), "Panel/NormalNode/Start");
  world.Tap(window.get(), "Panel/NormalNode/Start");
  EXPECT_EQ(world.permissions().requests.size(), 1u) << "taps during the wait start nothing more";
  // A refusal must also end the waiting state. If it stayed set, the next tap would be swallowed
  // like the double tap above.
  world.permissions().Answer(false);
  EXPECT_FLOAT_EQ(record().stamina, 10.0f);
  EXPECT_TRUE(world.switchedScenes().empty());
  EXPECT_TRUE(window);

  world.Tap(window.get(), "Panel/NormalNode/Start");
  ASSERT_EQ(world.permissions().requests.size(), 2u);
  EXPECT_EQ(world.permissions().requests.back(), vh::AuthorizationKind::Microphone);
  world.permissions().Answer(true);
  // The 2 stamina of scene 4002 leave only after the grant: 10 - 2 = 8.
  EXPECT_FLOAT_EQ(record().stamina, 8.0f);
  EXPECT_EQ(world.switchedScenes(), std::vector<int>{4002});
}

}  // namespace
