/*
 * Plays whole endless runs on the EndlessRun fixture and checks what a player would notice:
 * targets, seconds won and lost, tap locks, the end of the run, the award and the stored record. A
 * test seeds the random generator first, because the targets are drawn while the fixture is built
 * and started. It then steps past the start, taps actors picked by whether they carry a target,
 * and compares timer, HUD, data and opened windows. A run ends by the pause menu, straight to the
 * award, or by time, with the coin game in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "modes/endless/EndlessTagPlay.h"
#include "modes/windows/SetupMenuWindowMini.h"
#include "platform/math/Random.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ClickArea.h"
#include "scene/data/SceneData.h"
#include "scene/root/Scene.h"
#include "tests/modes/endless/EndlessRun.h"
#include "tests/support/LogCapture.h"

namespace {

using endlesstest::EndlessRun;
using endlesstest::RunSpec;

// Null until an award window has been opened, which the tests use to show that no award came yet.
// Index 0 holds the gold, 1 the experience and 2 the found count as text.
const vh::WindowParams* Award() { return vhtest::ModePlay::Last("SurvivalMoonAwardWindow"); }

// Falls back to a default T when ParamAt gives null, so a missing parameter ends in a comparison
// and not in a null dereference.
template <class T>
T ParamOf(const vh::WindowParams& params, std::size_t index) {
  const T* value = vh::ParamAt<T>(params, index);
  return value ? *value : T{};
}

// The assertion leaves only this helper, not the calling test, so callers assert the award
// themselves before they read it.
void ExitByMenu(EndlessRun& f) {
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  auto* menu = f.WindowOf<vh::SetupMenuWindowMini>(vh::SceneEndlessTimeLogic::kSetupMenuWindowMini);
  ASSERT_NE(menu, nullptr);
  vhtest::Click(menu->ExitButton.get());
}

TEST(EndlessRunTest, TheSlotsFillAndTheTargetsAskForActorsTheSlotsShow) {
  // Must come before the fixture, whose start makes the first draws.
  engine::Random::InitState(3);
  EndlessRun f;
  for (const char* actor : {"fox", "owl", "frog"}) EXPECT_NE(f.Slot(actor), nullptr) << actor;
  ASSERT_NE(f.Timer(), nullptr);
  EXPECT_TRUE(f.Timer()->Pause()) << "paused until the start";
  EXPECT_TRUE(f.Timer()->RealDeltaTime());
  EXPECT_EQ(f.Timer()->TimeText->text(), "60");
  EXPECT_EQ(f.Timer()->HintCountTexts[0]->text(), "2");
  EXPECT_EQ(f.Timer()->HintCountTexts[1]->text(), "1");
  f.PastStart();
  EXPECT_FALSE(f.Timer()->Pause());
  const std::vector<std::string> targets = f.Targets();
  // The default mission is "2", hence two targets.
  ASSERT_EQ(targets.size(), 2u);
  vh::EndlessTagCountWindow* hud = f.Hud();
  ASSERT_NE(hud, nullptr);
  // Mission 2: the third place stays empty; the others show "1" and the tag's name.
  EXPECT_FALSE(hud->TagObject[2]->activeSelf());
  for (int place = 0; place < 2; ++place) {
    EXPECT_TRUE(hud->TagObject[place]->activeSelf());
    EXPECT_EQ(hud->TagCountText[place]->text(), "1");
  }
  // Fox, owl and frog carry one colour each and share none, so two targets make exactly two key
  // actors.
  int keys = 0;
  for (const char* actor : {"fox", "owl", "frog"}) keys += f.Slot(actor)->IsKey ? 1 : 0;
  EXPECT_EQ(keys, 2) << "an actor counts exactly while it carries a target";
  EXPECT_EQ(hud->HistoryTopCountText->Params(), (std::vector<std::string>{"0"}));
}

TEST(EndlessRunTest, AFindAddsItsSecondsIsRecordedAndIsReplacedAfterItsEffect) {
  engine::Random::InitState(5);
  EndlessRun f;
  f.PastStart();
  const std::string key = f.KeyActor(true);
  ASSERT_FALSE(key.empty());
  vh::Actor* found = f.Slot(key);
  const float before = f.Timer()->GetShowTime();
  f.Tap(key);
  // The tolerance leaves room for small timer differences; the 5 comes from
  // EndlessCorrectClickTime.
  EXPECT_NEAR(f.Timer()->GetShowTime(), before + 5.0f, 0.05f);
  EXPECT_EQ(f.Popups(), (std::vector<std::string>{"5"}));
  EXPECT_EQ(f.data->FoundKeyActorCount, 1);
  EXPECT_EQ(f.Hud()->FoundActorCountText->text(), "1");
  EXPECT_EQ(f.data->MainSceneData()->success, 1u);
  EXPECT_EQ(f.data->MainSceneData()->totalTime, 1u);
  EXPECT_FALSE(found->IsKey);
  // The key is also the actor's own name tag, carried by this one slot, so a count of 0 proves
  // that the slot itself is gone from the index.
  EXPECT_EQ(f.logic->Play().Sheet().GetActorCountByTag(key), 0) << "the slot left the live index at the find";
  EXPECT_EQ(f.Targets().size(), 2u) << "the completed target was replaced";
  f.scene.game.StepSeconds(2.0);
  vh::Actor* refilled = f.Slot(key);
  ASSERT_NE(refilled, nullptr);
  // The old pointer is only compared here, not followed, since its actor has been replaced.
  EXPECT_NE(refilled, found);
  EXPECT_TRUE(f.Popups().empty());
}

TEST(EndlessRunTest, AFindDuringTheComboAddsTheComboSeconds) {
  engine::Random::InitState(5);
  EndlessRun f({.slots = {"fox", "owl", "frog", "bee", "crab"}});
  f.PastStart();
  // No time is stepped between the two taps, so the second falls within the combo time of the
  // first and earns 8 seconds in place of 5.
  f.Tap(f.KeyActor(true));
  const float before = f.Timer()->GetShowTime();
  f.Tap(f.KeyActor(true));
  EXPECT_NEAR(f.Timer()->GetShowTime(), before + 8.0f, 0.05f);
  // The first find's popup may still be showing, so only the last text is compared.
  EXPECT_EQ(f.Popups().back(), "8");
}

TEST(EndlessRunTest, AWrongTapTakesSecondsAndEveryTapLocksTheActorForASecondAndAHalf) {
  engine::Random::InitState(5);
  EndlessRun f;
  f.PastStart();
  // With two targets on three one-colour actors, exactly one actor carries none.
  const std::string wrong = f.KeyActor(false);
  const std::string right = f.KeyActor(true);
  ASSERT_FALSE(wrong.empty());
  const float before = f.Timer()->GetShowTime();
  f.Tap(wrong);
  EXPECT_NEAR(f.Timer()->GetShowTime(), before - 3.0f, 0.05f);
  EXPECT_EQ(f.Popups(), (std::vector<std::string>{"-3"}));
  EXPECT_EQ(f.data->FoundKeyActorCount, 0);
  vh::Actor* tapped = f.Slot(wrong);
  EXPECT_FALSE(tapped->ClickArea->gameObject()->activeSelf());
  // The two steps bracket the lock: still locked after 1.4 seconds, free again after 1.6.
  f.scene.game.StepSeconds(1.4);
  EXPECT_FALSE(tapped->ClickArea->gameObject()->activeSelf());
  f.scene.game.StepSeconds(0.2);
  EXPECT_TRUE(tapped->ClickArea->gameObject()->activeSelf());
  // A key actor is not charged, but locked all the same.
  vh::Actor* key = f.Slot(right);
  const float keyBefore = f.Timer()->GetShowTime();
  f.Tap(right);
  EXPECT_GT(f.Timer()->GetShowTime(), keyBefore);
  EXPECT_FALSE(key->ClickArea->gameObject()->activeSelf());
}

TEST(EndlessRunTest, AFatalWrongTapEndsTheRunOnTheSecondFrame) {
  engine::Random::InitState(5);
  // Six seconds, less what PastStart and the next step use up, leaves under three, so one wrong
  // tap at 3 seconds is fatal. The assertion below guards that condition.
  EndlessRun f({.limitedTime = 6});
  f.PastStart();
  f.scene.game.StepSeconds(3.0);
  ASSERT_LT(f.Timer()->GetShowTime(), 3.0f);
  f.Tap(f.KeyActor(false));
  // The display stops at 0 and doesn't go negative. It shows this at once, while the run ends only
  // two frames later.
  EXPECT_EQ(f.Timer()->TimeText->text(), "0");
  f.scene.game.Step();
  EXPECT_FALSE(f.logic->Ended());
  f.scene.game.Step();
  EXPECT_TRUE(f.logic->Ended());
  EXPECT_NE(f.logic->GetGamePlayWindow(), nullptr) << "the coin game comes first";
}

TEST(EndlessRunTest, AnActorCarryingTwoTargetsCompletesBoth) {
  // Which two of the three colours are drawn depends on the seed, so the loop tries seeds until
  // the crab's red and blue come up together.
  for (int seed = 1; seed < 60; ++seed) {
    engine::Random::InitState(seed);
    EndlessRun f({.slots = {"crab", "frog"}});
    f.PastStart();
    std::vector<std::string> targets = f.Targets();
    // Sorted because the order of the draw doesn't matter for the comparison.
    std::sort(targets.begin(), targets.end());
    if (targets != std::vector<std::string>{"blue", "red"}) continue;
    ASSERT_TRUE(f.Slot("crab")->IsKey);
    f.Tap("crab");
    // Both completed; only the frog's green is left to draw, so one target follows.
    EXPECT_EQ(f.data->FoundKeyActorCount, 1);
    EXPECT_EQ(f.Targets(), (std::vector<std::string>{"green"}));
    EXPECT_TRUE(f.Slot("frog")->IsKey);
    EXPECT_FALSE(f.Hud()->TagObject[1]->activeSelf());
    return;
  }
  FAIL() << "no seed drew red and blue for the crab";
}

TEST(EndlessRunTest, TheMissionIsCappedAtThreePlaces) {
  // Created before the run so that it also catches messages logged while the fixture is built.
  vhtest::LogCapture log;
  engine::Random::InitState(5);
  EndlessRun f({.mission = "5"});
  f.PastStart();
  EXPECT_EQ(f.Targets().size(), 3u);
  EXPECT_TRUE(log.Contains("Endless mission above three, capped: 5"));
}

TEST(EndlessRunTest, ThePauseMenusExitAwardsOnceAndStopsTheCountdown) {
  engine::Random::InitState(5);
  EndlessRun f({.limitedTime = 20});
  f.PastStart();
  f.Tap(f.KeyActor(true));
  f.scene.game.StepSeconds(2.0);
  ExitByMenu(f);
  ASSERT_NE(Award(), nullptr);
  EXPECT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1);
  // The base award of 10 times one find.
  EXPECT_EQ(ParamOf<int>(*Award(), 0), 10) << "base award x 1 find, no coin game";
  EXPECT_EQ(ParamOf<std::string>(*Award(), 2), "1");
  EXPECT_TRUE(ParamOf<bool>(*Award(), 4));
  EXPECT_TRUE(f.Timer()->Pause());
  // The countdown would have run out by now: no second end, no second award.
  f.scene.game.StepSeconds(40.0);
  EXPECT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1);
  EXPECT_EQ(f.logic->GetGamePlayWindow(), nullptr);
}

TEST(EndlessRunTest, TheTimeOutPlaysTheCoinGameReportsTheSecondsPlayedAndAwardsOnce) {
  engine::Random::InitState(5);
  EndlessRun f({.limitedTime = 10});
  f.PastStart();
  // Longer than the whole limit of 10, so the time is out although part of PastStart went by
  // before the countdown began.
  f.scene.game.StepSeconds(10.5);
  EXPECT_TRUE(f.logic->Ended());
  EXPECT_EQ(Award(), nullptr) << "the coin game runs first";
  // Gives the coin game time to finish, after which the award opens.
  f.scene.game.StepSeconds(3.5);
  ASSERT_NE(Award(), nullptr);
  const int played = vh::GameFollow::GetSingleton()->UserData()[vh::GameFollow::UserData_ScenePlayTime].get<int>();
  EXPECT_EQ(played, 10) << "seconds played, not seconds left";
  EXPECT_EQ(ParamOf<std::string>(*Award(), 2), "0");
  EXPECT_EQ(ParamOf<int>(*Award(), 1), 0);
  EXPECT_EQ(f.data->MainSceneData()->success, 0u) << "no find: the record is untouched";
  EXPECT_EQ(f.data->MainSceneData()->lastFinishTime, 0);
  // A later exit from a menu left open does nothing more.
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  EXPECT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1);
}

TEST(EndlessRunTest, TheAwardAndTheRecordFollowTheRunRules) {
  struct Case {
    int found;
    std::uint32_t storedBest;
    std::int64_t storedFinish;
    int gold;
    int exp;
    std::uint32_t totalTime;
  };
  // The two stored finish times lie on either side of a period of 604800 seconds, one week, that
  // ends at the refresh: one is an hour before its end, the other ten seconds before its
  // beginning.
  const std::int64_t inPeriod = endlesstest::kRefresh - 3600;
  const std::int64_t before = endlesstest::kRefresh - 604800 - 10;
  // Gold is 10 per find: 100 finds give 1000 and 7 give 70. A stored best of 9 beats 7 finds if it
  // was set in the period, so 9 stays; an older one no longer counts, and 7 takes its place.
  for (const Case& c : {Case{100, 0, 0, 1000, 462, 100}, Case{7, 9, inPeriod, 70, 34, 9}, Case{7, 9, before, 70, 34, 7}}) {
    engine::Random::InitState(5);
    EndlessRun f;
    vh::SceneData* record = f.data->MainSceneData();
    record->totalTime = c.storedBest;
    record->lastFinishTime = c.storedFinish;
    // Presets the count in the shared data, which spares the test a hundred taps.
    f.data->FoundKeyActorCount = c.found;
    f.PastStart();
    ExitByMenu(f);
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(ParamOf<int>(*Award(), 0), c.gold) << c.found;
    EXPECT_EQ(ParamOf<int>(*Award(), 1), c.exp) << c.found;
    EXPECT_EQ(record->totalTime, c.totalTime) << c.found << " " << c.storedFinish;
    // Unlike the best, this is the latest run's count, even when it is lower than the stored best.
    EXPECT_EQ(record->success, static_cast<std::uint32_t>(c.found));
  }
}

}  // namespace
