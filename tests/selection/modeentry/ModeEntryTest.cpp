/*
 * Tests what the entry windows do around the refresh time of the ranking, and when they pay. The
 * survival window serves as the example for caching, dropped requests, refused starts and closing;
 * the pass-through window adds its own display of times and the choice of the scene to run. A
 * start asks for the refresh time first, then checks sub-scenes and stamina, and takes the cost
 * only if the loading manager accepts the switch. Stamina is therefore compared with 20 wherever a
 * start must have no effect.
 */
#include "selection/modeentry/PassThroughSceneWindow.h"
#include "selection/modeentry/SurvivalSceneWindow.h"
#include "tests/selection/modeentry/ModeEntryFixture.h"

namespace {

using modeentrytest::ModeEntryTest;

TEST_F(ModeEntryTest, TheClassCacheServesUpToItsAgeAndAFailureKeepsItAndFetchesAgain) {
  struct Step {
    const char* name;
    int advance;
    bool fails;
    int requests;
  };
  // First opening fetches; 0 and 600 s later the cache serves; 601 s later it fetches; after a
  // failure every opening fetches again.
  const Step steps[] = {{"first", 0, false, 1}, {"age 0", 0, false, 1}, {"age 600", 600, false, 1},
                        {"age 601", 1, false, 2}, {"fails", 601, true, 3}, {"after failure", 0, false, 4}};
  for (const Step& step : steps) {
    Advance(step.advance);
    // The answer is set before the window opens, because the opening itself sends the request.
    source.answer = step.fails ? R"({"errorId":"1"})" : R"({"errorId":"0","SurvRankRefreshTime":1800000000})";
    vh::SurvivalSceneWindow* window = Open<vh::SurvivalSceneWindow>(40);
    ASSERT_NE(window, nullptr) << step.name;
    EXPECT_EQ(source.requests, step.requests) << step.name;
    EXPECT_TRUE(window->RankWeekLvlText->gameObject()->activeSelf()) << "the weekly text shows in every case: " << step.name;
    // The failing step expects the old time as well: an error reply must not overwrite what is
    // cached.
    EXPECT_EQ(vh::RankRefreshCache::Of("SurvivalSceneWindow").gsRankRefreshTime, 1800000000) << step.name;
    if (step.fails) {
      EXPECT_EQ(MsgBoxText(), 1131);
    }
    // Window and message box are both removed, so the next step opens a new window and cannot see
    // the box of the step before.
    engine::Destroy(window->gameObject());
    if (engine::GameObject* box = world.Window("MsgBox")) engine::Destroy(box);
    world.game().StepFrames(2);
  }
}

TEST_F(ModeEntryTest, ClassesKeepTheirOwnCachesAndAReplyWithoutTheMembersIsAFailure) {
  Open<vh::SurvivalSceneWindow>(40);
  EXPECT_EQ(source.requests, 1);
  Open<vh::PassThroughSceneWindow>(38);
  EXPECT_EQ(source.requests, 2) << "a survival fetch does not spare the pass-through one";

  // Without this the survival time fetched above would still serve and the changed answer would
  // never be asked for.
  vh::RankRefreshCache::Clear();
  // The errorId reports success, so it is the absent member alone that makes this reply a failure.
  source.answer = R"({"errorId":"0","OtherRankRefreshTime":5})";
  vh::SurvivalSceneWindow* window = Open<vh::SurvivalSceneWindow>(40);
  EXPECT_EQ(MsgBoxText(), 1131);
  // The moment of the last fetch stays 0, so the class counts as never fetched.
  EXPECT_EQ(vh::RankRefreshCache::Of("SurvivalSceneWindow").gsRankRefreshTimeOfRefreshTime, 0) << "nothing cached";
  EXPECT_FALSE(window->RankRefreshInfoWaitForSvr()) << "the request flag clears";
}

TEST_F(ModeEntryTest, ASecondRequestWhileOneRunsIsDroppedAndALaterTapProceeds) {
  // A held source keeps the opening's request unanswered, which holds the window in its waiting
  // state for as long as the test needs.
  source.hold = true;
  vh::SurvivalSceneWindow* window = Open<vh::SurvivalSceneWindow>(40);
  Arm();
  EXPECT_TRUE(window->RankRefreshInfoWaitForSvr());
  window->OpenButton_Click();
  world.game().StepFrames(2);
  EXPECT_EQ(source.requests, 1) << "the start's request is dropped";
  // The answer belongs to the opening's request. It fills the window but does not revive the start
  // that was tapped meanwhile.
  source.held->Answer(R"({"errorId":"0","SurvRankRefreshTime":1800000000})");
  world.game().StepFrames(2);
  EXPECT_FLOAT_EQ(record().stamina, 20) << "the dropped start did nothing";
  source.hold = false;
  window->OpenButton_Click();
  world.game().StepFrames(2);
  // The flag was cleared by the answer, so this tap goes through and pays the 5 of scene 40.
  EXPECT_FLOAT_EQ(record().stamina, 15);
  EXPECT_TRUE(world.loading().IsSwitching());
}

TEST_F(ModeEntryTest, ARefreshTimeOfZeroOrBelowStartsNothing) {
  for (const char* answer : {R"({"errorId":"0","SurvRankRefreshTime":0})", R"({"errorId":"0","SurvRankRefreshTime":-5})"}) {
    // Cleared for each answer, so that the second one, -5, is really fetched and judged.
    vh::RankRefreshCache::Clear();
    source.answer = answer;
    vh::SurvivalSceneWindow* window = Open<vh::SurvivalSceneWindow>(40);
    Arm();
    window->OpenButton_Click();
    world.game().StepFrames(2);
    EXPECT_FLOAT_EQ(record().stamina, 20) << answer;
    EXPECT_FALSE(world.loading().IsSwitching()) << answer;
    EXPECT_NE(world.Window("SurvivalSceneWindow"), nullptr) << "the window stays open";
    engine::Destroy(window->gameObject());
    world.game().StepFrames(2);
  }
}

TEST_F(ModeEntryTest, TheSurvivalWindowShowsItsNumbersAndGoesAsTheSwitchStarts) {
  vh::SceneData* best = record().GetOrNewScene("survivalmode");
  best->success = 7;
  vh::SurvivalSceneWindow* window = Open<vh::SurvivalSceneWindow>(40);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StaminaText->text(), "5");
  // The 90 is the scene's LimitedTime, 15 the time added per round and 2 the number of extensions,
  // both from the settings.
  EXPECT_EQ(window->DescriptionText->Params(), (std::vector<std::string>{"90", "15", "2"}));
  EXPECT_EQ(First(window->RankHistLvlText.get()), "7");
  EXPECT_EQ(window->RankHistLvlText->TextId(), 1201);
  EXPECT_EQ(window->RankWeekLvlText->TextId(), 1226);
  // This tap comes two frames after opening, before the 0.6 s that Arm waits.
  world.Tap(window->OpenButton.get());
  EXPECT_FLOAT_EQ(record().stamina, 20) << "taps before the inputs arm do nothing";
  Arm();
  world.Tap(window->OpenButton.get());
  EXPECT_FLOAT_EQ(record().stamina, 15);
  EXPECT_EQ(world.Window("SurvivalSceneWindow"), nullptr) << "gone as soon as the switch started";
  EXPECT_EQ(backs, 0);
}

TEST_F(ModeEntryTest, NothingIsPaidForARunThatCannotStartOrASwitchThatIsRefused) {
  // Scene 41 has the same type and cost as 40 and lacks only the Relation row, so the missing
  // sub-scenes are the sole reason for the refusal.
  vh::SurvivalSceneWindow* empty = Open<vh::SurvivalSceneWindow>(41);  // no sub-scenes
  Arm();
  empty->OpenButton_Click();
  world.game().StepFrames(2);
  EXPECT_FLOAT_EQ(record().stamina, 20);
  EXPECT_TRUE(world.log().Contains("Run cannot start, no sub-scenes: 41"));
  EXPECT_NE(world.Window("SurvivalSceneWindow"), nullptr);
  engine::Destroy(empty->gameObject());
  world.game().StepFrames(2);

  // Scene 40 could start by itself; the switch already under way is what makes the loading manager
  // refuse.
  ASSERT_TRUE(world.loading().SwitchToScene(4001));  // another switch runs
  vh::SurvivalSceneWindow* window = Open<vh::SurvivalSceneWindow>(40);
  Arm();
  window->OpenButton_Click();
  world.game().StepFrames(1);
  EXPECT_FLOAT_EQ(record().stamina, 20) << "a refused switch pays nothing";
}

TEST_F(ModeEntryTest, StaminaShortOpensTheShortageWindowAndClosesWithOnBackWhileInfiniteStaminaPaysNothing) {
  // Below the cost of 5, so the start fails at the stamina check and nothing is deducted.
  record().stamina = 2;
  vh::SurvivalSceneWindow* window = Open<vh::SurvivalSceneWindow>(40);
  Arm();
  window->OpenButton_Click();
  world.game().StepSeconds(1.0);
  EXPECT_FLOAT_EQ(record().stamina, 2);
  EXPECT_EQ(world.Window("SurvivalSceneWindow"), nullptr);
  EXPECT_EQ(backs, 1);

  // The stamina stays at 2, so the flag alone decides that this start goes through.
  record().infiniteStamina = true;
  window = Open<vh::SurvivalSceneWindow>(40);
  Arm();
  window->OpenButton_Click();
  world.game().StepFrames(2);
  EXPECT_FLOAT_EQ(record().stamina, 2) << "infinite stamina: no check, no pay";
  EXPECT_TRUE(world.loading().IsSwitching());
}

// The window is opened for scene 38, but the best result and the entry count belong to
// passthroughmode, the name of scene 39.
TEST_F(ModeEntryTest, APassThroughTapRunsSceneThirtyNineAndCountsTheEntryOnlyWhenStarted) {
  record().GetOrNewScene("passthroughmode")->success = 12340;
  vh::PassThroughSceneWindow* window = Open<vh::PassThroughSceneWindow>(38);
  ASSERT_NE(window, nullptr);
  // The stored value is divided by 1000 and shown with two decimals: 12340 becomes 12.34.
  EXPECT_EQ(First(window->RankHistLvlText.get()), "12.34");
  EXPECT_EQ(window->RankHistLvlText->TextId(), 1241);
  EXPECT_EQ(First(window->RankWeekLvlText.get()), "100000.00") << "no best in the period";
  EXPECT_EQ(window->DescriptionText->Params(), (std::vector<std::string>{"3"}));
  Arm();
  window->OpenButton_Click();
  world.game().StepFrames(1);
  // 20 - 3 = 17; the 4 of scene 39 would have left 16.
  EXPECT_FLOAT_EQ(record().stamina, 17) << "the tapped scene's cost";
  EXPECT_EQ(record().GetScene("passthroughmode")->enter, 1u);
  EXPECT_TRUE(world.loading().IsSwitching());
  // The switch has started, so the back key must not run onBack and bring the player back out of
  // the run.
  world.BackKey();
  EXPECT_EQ(backs, 0) << "a started window no longer closes";
}

TEST_F(ModeEntryTest, TheBackKeyClosesOnceWithOneOnBack) {
  vh::SurvivalSceneWindow* window = Open<vh::SurvivalSceneWindow>(40);
  Arm();
  world.BackKey();
  // Called while the close begun by the back key is still under way, since no time has passed. The
  // second request must be swallowed, or onBack would run twice.
  window->Close();
  world.game().StepSeconds(1.0);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(world.Window("SurvivalSceneWindow"), nullptr);
}

}  // namespace
