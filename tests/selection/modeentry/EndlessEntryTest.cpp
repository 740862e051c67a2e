/*
 * Covers the endless and garbage entry windows, and the back key for all six mode windows. Each
 * window is opened over the fixture's tables and shows its best result, its cost and its texts,
 * then a tap on the open button pays and starts the switch. The fixture gives these two modes
 * refresh times of their own, which proves that each window reads its own member of the reply.
 */
#include <gtest/gtest.h>

#include "selection/modeentry/AdventureSceneWindow.h"
#include "selection/modeentry/EndlessSceneWindow.h"
#include "selection/modeentry/GarbageSceneWindow.h"
#include "selection/modeentry/PassThroughSceneWindow.h"
#include "selection/modeentry/SurvivalSceneWindow.h"
#include "selection/modeentry/VolumeSceneWindow.h"
#include "tests/selection/modeentry/ModeEntryFixture.h"

namespace {

using modeentrytest::ModeEntryTest;

TEST_F(ModeEntryTest, TheEndlessWindowShowsItsScenesOwnRecordAndStaysUntilTheFadeIn) {
  record().GetOrNewScene("endlessmode")->success = 23;
  vh::EndlessSceneWindow* window = Open<vh::EndlessSceneWindow>(45);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->SrvMsgName, "EndlessRankRefreshTime") << "the template names the member";
  EXPECT_EQ(window->TitleText->TextId(), 9000) << "the scene's name";
  EXPECT_EQ(window->StaminaText->text(), "4");
  // LimitedTime 90 comes from the scene row, 2 and 3 from the settings for a correct and a wrong
  // click.
  EXPECT_EQ(window->DescriptionText->Params(), (std::vector<std::string>{"90", "2", "3"}));
  EXPECT_EQ(First(window->RankHistLvlText.get()), "23");
  EXPECT_EQ(window->RankHistLvlText->TextId(), 1201);
  EXPECT_EQ(window->RankWeekLvlText->TextId(), 1226);
  EXPECT_EQ(vh::RankRefreshCache::Of("EndlessSceneWindow").gsRankRefreshTime, 1800000001) << "its own member";
  Arm();
  world.Tap(window->OpenButton.get());
  // Row 45 costs 4, so 20 becomes 16.
  EXPECT_FLOAT_EQ(record().stamina, 16);
  EXPECT_TRUE(world.loading().IsSwitching());
  world.game().StepSeconds(3.0);
  EXPECT_NE(world.Window("EndlessSceneWindow"), nullptr) << "it stays until the run's scene is preloaded";
  EXPECT_EQ(backs, 0);
}

TEST_F(ModeEntryTest, TheGarbageWindowShowsItsRunRecordAndPaysNothingForARunThatCannotStart) {
  // The scene that cannot start goes first, so the full 20 are still there for the second half,
  // where scene 46 costs 1 and leaves 19.
  vh::GarbageSceneWindow* window = Open<vh::GarbageSceneWindow>(47);  // a garbage scene without sub-scenes
  Arm();
  world.Tap(window->OpenButton.get());
  EXPECT_FLOAT_EQ(record().stamina, 20);
  EXPECT_TRUE(world.log().Contains("Run cannot start, no sub-scenes: 47"));
  EXPECT_NE(world.Window("GarbageSceneWindow"), nullptr);
  // The first window is removed before another of the same class opens, so that later lookups by
  // name cannot meet it.
  engine::Destroy(window->gameObject());
  world.game().StepFrames(2);

  record().GetOrNewScene("garbage")->success = 11;
  window = Open<vh::GarbageSceneWindow>(46);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->DescriptionText->Params(), (std::vector<std::string>{"90", "2", "3"}));
  EXPECT_EQ(First(window->RankHistLvlText.get()), "11");
  EXPECT_EQ(vh::RankRefreshCache::Of("GarbageSceneWindow").gsRankRefreshTime, 1800000002);
  Arm();
  world.Tap(window->OpenButton.get());
  EXPECT_FLOAT_EQ(record().stamina, 19);
  EXPECT_TRUE(world.loading().IsSwitching());
  world.game().StepSeconds(3.0);
  EXPECT_EQ(backs, 0);
}

TEST_F(ModeEntryTest, TheBackKeyClosesEveryModeWindowLikeATapOnTheBackground) {
  const struct {
    const char* window;
    const char* group;
    int scene;
  } windows[] = {{"SurvivalSceneWindow", "survivalscene", 40},   {"PassThroughSceneWindow", "passthroughscene", 38},
                 {"VolumeSceneWindow", "volumescene", 44},       {"EndlessSceneWindow", "endlessscene", 45},
                 {"GarbageSceneWindow", "garbagescene", 46},     {"AdventureSceneWindow", "adventurescene", 42}};
  for (const auto& w : windows) {
    // The fixture's counter adds up over all windows of a test, so it starts again for each one.
    backs = 0;
    // Names and groups are given as plain strings because one loop cannot use the typed Open
    // helper.
    ASSERT_NE(world.active()->CreateWindow(w.window, w.group, vh::WindowParams{w.scene, vh::Action([this] { ++backs; })}), nullptr)
        << w.window;
    Arm();
    // The second press comes while the window is closing and must not run onBack again.
    world.BackKey();
    world.BackKey();
    world.game().StepSeconds(1.0);
    EXPECT_EQ(backs, 1) << w.window;
    EXPECT_EQ(world.Window(w.window), nullptr) << w.window;
  }
}

}  // namespace
