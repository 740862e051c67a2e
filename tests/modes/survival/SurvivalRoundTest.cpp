/*
 * Plays survival rounds on the fixture and checks what passes from one to the next through the
 * shared SurvivalData: the seconds left, the advert extensions and the round number. A test sets
 * the data first, because PlaySurvivalRound() reads it when the scene starts. PastStart() then
 * waits out the banner and the second after it, and StepTo() runs the countdown to a chosen value.
 * Completing a round records the result and starts the switch, while leaving by the menu records
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "core/switch/LoadingManager.h"
#include "modes/windows/SetupMenuWindowMini.h"
#include "modes/survival/SurvivalSceneTarget.h"
#include "platform/ui/Text.h"
#include "scene/data/SceneData.h"
#include "tests/modes/survival/SurvivalFixture.h"

namespace {

using survivaltest::kMain;
using survivaltest::SurvivalFixture;

TEST(SurvivalRoundTest, ARoundOpensTheCarriedCountdownAfterItsBanner) {
  SurvivalFixture f;
  f.data->RemainTime = 37;
  f.data->FinishedSceneCount = 2;
  vh::SceneData* record = f.scene.Record(*f.scene.Row({}));
  // A key is marked found before the round starts, to show that the start clears it.
  record->GetKey("key_a").SetBeFound(true);
  f.PlaySurvivalRound();
  ASSERT_NE(f.window, nullptr);
  EXPECT_EQ(record->GetFoundKeyCount(), 0) << "every round starts with nothing found";
  EXPECT_FLOAT_EQ(f.window->SecondsLeft(), 37.0f);
  ASSERT_NE(f.Banner(), nullptr);
  EXPECT_EQ(f.Banner()->RoundText->text(), "2");
  // Time after the start runs 3.4 s, 3.6 s and 4.6 s: inside the fade, just after it, and past the
  // further second when the countdown starts.
  f.scene.game.StepSeconds(3.4);
  EXPECT_TRUE(f.window->Pause());
  f.scene.game.StepSeconds(0.2);
  EXPECT_EQ(f.Banner(), nullptr) << "shown 3 s, faded 0.5 s";
  EXPECT_TRUE(f.window->Pause());
  f.scene.game.StepSeconds(1.0);
  EXPECT_FALSE(f.window->Pause()) << "the clock runs a real second after the banner";
}

TEST(SurvivalRoundTest, UrgentAdvertsAreCountedOverTheWholeRun) {
  struct Case {
    int extendTimes;
    std::vector<int> usesPerRound;  // uses taken in each round while offered
    int offeredTotal;
  };
  // With 3 extensions and wishes of 1, 3 and 1, the first round uses one, the second uses two and
  // then finds no button, and the third gets none. That makes 3 in total, where a count restarted
  // each round would give more.
  for (const Case& c : {Case{0, {1}, 0}, Case{1, {2, 1}, 1}, Case{3, {1, 3, 1}, 3}}) {
    SurvivalFixture f({.extendTimes = c.extendTimes, .mainLimit = 15});
    int used = 0;
    for (int uses : c.usesPerRound) {
      f.PlaySurvivalRound();
      f.PastStart();
      for (int i = 0; i < uses; ++i) {
        f.StepTo(9.5f);
        if (!f.UrgentOffered()) break;
        const float before = f.window->SecondsLeft();
        vhtest::Click(f.window->AdButton.get());
        ++used;
        // A grant adds about a minute, so the countdown has to be stepped down again before the
        // next offer.
        EXPECT_GT(f.window->SecondsLeft(), before + 59.0f) << c.extendTimes;
      }
      f.StepTo(9.5f);
      // No round is completed here, so the time for the next one is set by hand.
      f.data->RemainTime = 15;
    }
    EXPECT_EQ(used, c.offeredTotal) << c.extendTimes;
    EXPECT_EQ(f.scene.follow->Count("watchad:"), c.offeredTotal) << "every grant names the main scene";
    // This equals the count of all advert lines above, so none of them names another scene.
    EXPECT_EQ(f.scene.follow->Count("watchad:2:40"), c.offeredTotal);
  }
}

TEST(SurvivalRoundTest, ARefusedAdvertStillSpendsTheExtension) {
  SurvivalFixture f({.extendTimes = 2, .mainLimit = 15});
  f.scene.advertiser.script = vhtest::FakeAdvertiser::Script::Refuse;
  f.SetReachable(false);
  f.PlaySurvivalRound();
  f.PastStart();
  f.StepTo(9.5f);
  ASSERT_TRUE(f.UrgentOffered());
  vhtest::Click(f.window->AdButton.get());
  // The counter is used up after one click although the setting was 2, and the refusal leaves the
  // clock paused.
  EXPECT_EQ(f.data->RemainExtendTimes, 0);
  EXPECT_EQ(f.MessageIds(), std::vector<int>{1047});
  EXPECT_TRUE(f.window->Pause());
}

TEST(SurvivalRoundTest, ACompletedRoundCarriesTheWholeSecondsLeftPlusTheBonus) {
  struct Case {
    int mainLimit;
    float leftAtFind;
    int nextRemain;
  };
  // At 7.9 s or just under, the whole part 7 plus the bonus of 30 gives 37. The 3 s that
  // CompleteRound() steps after the taps must not be taken off, or the result would be 34. With a
  // limit of 0 there is no countdown to step, and the bonus alone is carried.
  for (const Case& c : {Case{20, 7.9f, 37}, Case{0, 0.0f, 30}}) {
    SurvivalFixture f({.mainLimit = c.mainLimit});
    f.PlaySurvivalRound();
    f.PastStart();
    if (c.mainLimit > 0) f.StepTo(c.leftAtFind);
    f.CompleteRound();
    EXPECT_EQ(f.data->RemainTime, c.nextRemain) << c.mainLimit;
    EXPECT_EQ(f.data->FinishedSceneCount, 2);
    const vh::SceneData* record = f.data->MainSceneData();
    EXPECT_EQ(record->enter, 1u);
    EXPECT_EQ(record->success, 0u) << "the count rule with 0 rounds changes nothing";
    EXPECT_TRUE(vh::LoadingManager::GetSingleton()->IsSwitching()) << "on to the next round";
    EXPECT_EQ(f.scene.follow->Count("mission:1"), 1) << "the sub-scene's own mission event";
    EXPECT_EQ(f.scene.follow->Count("mission:40"), 0) << "the main scene's only at the run's end";
    EXPECT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 0);
  }
}

TEST(SurvivalRoundTest, ARoundEndRecordsTheRoundsCompletedBeforeIt) {
  SurvivalFixture f;
  f.data->FinishedSceneCount = 4;
  f.PlaySurvivalRound();
  f.PastStart();
  f.CompleteRound();
  // Round 4 was in play, so 4 - 1 = 3 is recorded before the count moves on to 5.
  EXPECT_EQ(f.data->MainSceneData()->success, 3u);
  EXPECT_EQ(f.data->MainSceneData()->totalTime, 3u);
  EXPECT_EQ(f.data->FinishedSceneCount, 5);
}

TEST(SurvivalRoundTest, ThePauseMenusExitLeavesTheRecordAsTheLastRoundEndWroteIt) {
  SurvivalFixture f;
  f.data->FinishedSceneCount = 4;
  // The record starts at 2 while round 4 is in play. If the exit also recorded, it would write 3,
  // so an unchanged 2 shows that it does not.
  f.data->RecordCount(2);
  f.PlaySurvivalRound();
  f.PastStart();
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  auto* menu = f.WindowOf<vh::SetupMenuWindowMini>("SetupMenuWindowMini");
  ASSERT_NE(menu, nullptr);
  vhtest::Click(menu->ExitButton.get());
  f.scene.game.StepSeconds(1.0);
  ASSERT_EQ(f.switches.switches.size(), 1u);
  EXPECT_EQ(f.data->MainSceneData()->success, 2u);
  EXPECT_EQ(f.data->MainSceneData()->totalTime, 2u);
  EXPECT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 0);
}

}  // namespace
