/*
 * Plays sub-scenes of a pass-through run and checks the order of sub-scenes, the run's clock, the
 * radar hints and the reward at the end. The run's data object outlives a single sub-scene: it
 * carries the accumulated time, the count of finished scenes and the hints used. Tests write those
 * fields before calling PlaySubScene to begin in the middle of a run. The timer starts from the
 * accumulated time, and a completed sub-scene writes its time back for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "modes/windows/SetupMenuWindowMini.h"
#include "platform/math/Random.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/effects/RadarEffect.h"
#include "scene/loading/ModeSwitchTarget.h"
#include "scene/services/GhostCheck.h"
#include "tests/modes/passthrough/PassThroughFixture.h"
#include "tests/support/scene/ActorBuilder.h"

namespace {

using passtest::kMain;
using passtest::kRefresh;
using passtest::PassThroughFixture;

// Gives -1 for a null target as well as for one of another type, since the dynamic cast yields
// null in both cases. A failed lookup therefore shows up as a plain mismatch of numbers.
int TargetId(const std::shared_ptr<vh::ISwitchTarget>& target) {
  auto* mode = dynamic_cast<vh::ModeSwitchTarget*>(target.get());
  return mode ? mode->TargetSceneId() : -1;
}

TEST(PassThroughTest, ARunStartsAtEntryOneOfItsOwnOrderAndRepeatsIt) {
  PassThroughFixture f;
  engine::Random::InitState(5);
  // The fixture made its own data before the seed was set, so a fresh object is built here to get
  // a repeatable order.
  auto data = std::make_shared<vh::PassThroughData>(kMain, kRefresh, 5);
  const std::vector<int> order = data->SubSceneIds();
  std::vector<int> played;
  for (int i = 0; i < 4; ++i) played.push_back(TargetId(data->GetNextSceneTarget({})));
  // Entry 0 comes third, not first. With an order of 2, 3, 1 the targets would be 3, 1, 2 and then
  // 3 again.
  EXPECT_EQ(played, (std::vector<int>{order[1], order[2], order[0], order[1]}));
  // The run's order must stay its own: the catalogue still lists the sub-scenes as 1, 2, 3.
  EXPECT_EQ(f.catalogue->scenes->GetRelationInfo(kMain)->SubSceneId(), (std::vector<int>{1, 2, 3}));

  PassThroughFixture single("2");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TargetId(single.data->GetNextSceneTarget({})), 2);
}

TEST(PassThroughTest, RunTimesAreStoredAsWholeMilliseconds) {
  struct Case {
    float seconds;
    std::uint32_t millis;
  };
  // Fractions of a millisecond are cut off, so 0.0019 s is 1.9 ms and is stored as 1. Negative
  // times become 0, and 1e10 s is held at the largest 32-bit value instead of wrapping around.
  for (const Case& c : {Case{61.5f, 61500u}, Case{0.0019f, 1u}, Case{0.0f, 0u}, Case{-3.0f, 0u}, Case{1e10f, 4294967295u}})
    EXPECT_EQ(vh::PassThroughData::Float2UInt(c.seconds), c.millis) << c.seconds;
  EXPECT_FLOAT_EQ(vh::PassThroughData::UInt2Float(61500u), 61.5f);
}

TEST(PassThroughTest, TheClockCountsUpInRealTimeFromTheRunsTimeAndRunsUnderTheMenu) {
  PassThroughFixture f;
  f.data->AccumulateTime = 12.5f;
  vh::SceneData* record = f.scene.Record(*f.scene.Row({}));
  // Leaves a find in the record from before the visit, so that the zero count below proves the
  // start clears it.
  record->GetKey("key_a").SetBeFound(true);
  f.PlaySubScene();
  ASSERT_NE(f.timer, nullptr);
  EXPECT_EQ(record->GetFoundKeyCount(), 0) << "every visit starts with nothing found";
  EXPECT_FLOAT_EQ(f.timer->GetShowTime(), 12.5f);
  EXPECT_TRUE(f.timer->RealDeltaTime());
  ASSERT_NE(f.Banner(), nullptr);
  EXPECT_EQ(f.Banner()->RoundText->text(), "1");
  f.PastStart();
  EXPECT_FALSE(f.timer->Pause());
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  ASSERT_NE(f.logic->SetupWindow(), nullptr);
  const float before = f.timer->GetShowTime();
  f.scene.game.StepSeconds(2.0);
  // Two seconds pass with the menu open. The bound of 1.9 leaves room for the length of a frame.
  EXPECT_GT(f.timer->GetShowTime(), before + 1.9f) << "the menu does not stop the clock";
  EXPECT_GT(f.timer->GetShowTime(), 12.5f);
}

TEST(PassThroughTest, ARadarPerSubSceneLandsNearAnUnfoundKeyWithinTheRunsLimit) {
  for (int seed : {1, 2, 3, 4}) {
    PassThroughFixture f;
    engine::Random::InitState(seed);
    f.SetStoredHints(3);
    f.PlaySubScene();
    f.PastStart();
    f.HintTap();
    EXPECT_EQ(f.data->UseHintCount, 1);
    EXPECT_FALSE(f.timer->ShowHintButton()) << "one radar per sub-scene";
    EXPECT_EQ(f.scene.follow->Count("usehint:39"), 1);
    vh::RadarEffect* radar = f.played->SelectedActorsNode->GetComponentInChildren<vh::RadarEffect>();
    ASSERT_NE(radar, nullptr) << seed;
    const engine::Vector3 at = radar->transform()->position();
    const engine::Vector3 actor = f.ActorNamed("key_a")->transform()->position();
    // The distance is checked on both axes separately: roughly 100 at the least, so the radar does
    // not point straight at the key, and the configured offset of 300 at the most. The odd
    // decimals are slack for rounding.
    for (float off : {std::abs(at.x - actor.x), std::abs(at.y - actor.y)}) {
      EXPECT_GE(off, 99.89f) << seed;
      EXPECT_LE(off, 300.01f) << seed;
    }
    f.HintTap();
    // Three hints were stored and the first tap took one, so 2 must remain after the second.
    EXPECT_EQ(f.scene.player.hintFindout, 2) << "a second tap in the sub-scene pays nothing";
  }
  // The run's limit hides the button in the later sub-scenes.
  PassThroughFixture f;
  // Two is the radar count in the fixture's settings, so the run has none left.
  f.data->UseHintCount = 2;
  f.PlaySubScene();
  EXPECT_FALSE(f.timer->ShowHintButton());
}

TEST(PassThroughTest, TheCompletingFindStopsTheClockAndTheNextSubSceneStartsFromIt) {
  PassThroughFixture f;
  f.PlaySubScene();
  f.PastStart();
  f.scene.game.StepSeconds(3.0);
  f.Complete();
  const float atFind = f.timer->GetShowTime();
  EXPECT_TRUE(f.timer->Pause());
  f.scene.game.StepSeconds(3.0);
  // Three more seconds have passed since the find, yet the run keeps the time shown at that
  // moment.
  EXPECT_FLOAT_EQ(f.data->AccumulateTime, atFind);
  EXPECT_EQ(f.data->FinishedSceneCount, 2);
  EXPECT_TRUE(vh::LoadingManager::GetSingleton()->IsSwitching());
  EXPECT_EQ(f.scene.follow->Count("mission:39"), 0) << "the main scene's events wait for the run's end";
  EXPECT_EQ(f.scene.follow->Count("leave:39"), 0);
  EXPECT_EQ(f.data->MainSceneData()->success, 0u);
}

// Answers the ghost lookup with a fixed value, so the test can choose whether the player already
// owns the ghost.
class FoundGhosts : public vh::GhostCheck::IGhostService {
 public:
  bool found = false;
  bool CheckIsFound(const std::string&) override { return found; }
  void OnCheckCountIsEnough(int, int, const std::string&) override {}
};

TEST(PassThroughTest, TheLastSubSceneEndsTheRunWithTheRecordTheAwardAndTheGhostOnce) {
  for (bool ghostFound : {false, true}) {
    PassThroughFixture f;
    FoundGhosts ghosts;
    ghosts.found = ghostFound;
    vh::ServiceProvider<vh::GhostCheck::IGhostService>::Install([&ghosts] { return static_cast<vh::GhostCheck::IGhostService*>(&ghosts); });
    f.scene.player.doubleGold = 2;
    // A run has three sub-scenes, so 3 makes this one the last and its completion ends the run.
    f.data->FinishedSceneCount = 3;
    f.data->AccumulateTime = 400.0f;  // over the 300 s limit: x = 0
    f.PlaySubScene();
    f.PastStart();
    f.Complete();
    f.scene.game.StepSeconds(1.0);
    ASSERT_NE(f.logic->GetGamePlayWindow(), nullptr);
    // Clicks three times on purpose: the award window must still open only once.
    for (int i = 0; i < 3; ++i) vhtest::Click(f.logic->GetGamePlayWindow()->GamePlay.get());
    f.scene.game.StepSeconds(3.5);
    ASSERT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1);
    const vh::WindowParams& params = *vhtest::ModePlay::Last("SurvivalMoonAwardWindow");
    // The time is past the limit, so the rate of 2 gold a second adds nothing and 203 is left.
    EXPECT_EQ(*vh::ParamAt<int>(params, 0), 2 * 100 + 3);
    EXPECT_EQ(*vh::ParamAt<int>(params, 1), 0);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(f.data->AccumulateTime));
    EXPECT_EQ(*vh::ParamAt<std::string>(params, 2), text);
    EXPECT_EQ(vh::ParamAt<std::string>(params, 2)->substr(0, 3), "400");
    EXPECT_FALSE(*vh::ParamAt<bool>(params, 4));
    // The exact time depends on the frames stepped, so the record is compared with the converted
    // clock and not with a fixed number.
    const std::uint32_t millis = vh::PassThroughData::Float2UInt(f.data->AccumulateTime);
    EXPECT_GE(millis, 400000u);
    EXPECT_EQ(f.data->MainSceneData()->success, millis);
    EXPECT_EQ(f.data->MainSceneData()->totalTime, millis);
    EXPECT_EQ(f.scene.follow->Count("mission:39"), 1);
    EXPECT_EQ(f.scene.follow->Count("leave:39:400"), 1) << "whole seconds of the run's clock";
    EXPECT_EQ(std::count(f.runFollow->lines.begin(), f.runFollow->lines.end(), "ghost:30"), ghostFound ? 0 : 1);
    // The installed function refers to the local ghost object, so it has to go before that object
    // leaves scope.
    vh::ServiceProvider<vh::GhostCheck::IGhostService>::Uninstall();
  }
}

TEST(PassThroughTest, AnAbandonedRunKeepsTheRecord) {
  PassThroughFixture f;
  f.data->FinishedSceneCount = 3;
  // An earlier record of 90 s. The run is again in its last sub-scene, so only leaving by the menu
  // keeps the end of the run from replacing it.
  f.data->MainSceneData()->success = 90000;
  f.PlaySubScene();
  f.PastStart();
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  auto* menu = f.WindowOf<vh::SetupMenuWindowMini>("SetupMenuWindowMini");
  ASSERT_NE(menu, nullptr);
  vhtest::Click(menu->ExitButton.get());
  f.scene.game.StepSeconds(1.0);
  EXPECT_EQ(f.switches.switches.size(), 1u);
  EXPECT_EQ(f.data->MainSceneData()->success, 90000u);
  EXPECT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 0);
  EXPECT_EQ(f.scene.follow->Count("mission:39"), 0);
  EXPECT_EQ(std::count(f.runFollow->lines.begin(), f.runFollow->lines.end(), "ghost:30"), 0);
}

}  // namespace
