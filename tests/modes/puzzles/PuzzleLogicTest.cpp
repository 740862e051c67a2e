/*
 * Checks two scene logics that count finds against a mission and a total: one that saves its first
 * play and treats later ones as replays, and one whose mission completes the whole scene. A test
 * starts a scene, taps actors by name and then compares three places: the logic's own count, the
 * saved record, and the events and reports that were sent. The saved record decides whether a play
 * is the first, so tests of a replay prepare the record before they start the logic.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "modes/puzzles/SceneNewPlayLogic.h"
#include "modes/puzzles/SceneRewardLogic.h"
#include "scene/data/SceneData.h"
#include "scene/effects/HintKeyEffect.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/HubRecorder.h"

namespace {

using vh::GlobalEventName;
using vhtest::ModePlay;

// Holds the scene's row and an event recorder on top of the mode fixture. Start has to run before
// Find or Hint, because both work on the scene it builds.
struct LogicPlay : ModePlay {
  template <class Logic>
  Logic* Start(const vhtest::RowSpec& spec, std::vector<std::string> keys) {
    // A row set by the test is kept and the given spec is then ignored. Replay tests rely on this:
    // they fill the record of their own row and pass an empty spec.
    if (!row) row = Row(spec, 0);
    Logic* logic = Play<Logic>(row, {.keyActors = std::move(keys)});
    // The recorder is attached after the scene has started, so it holds only what happens from
    // then on. Its lines join the event name and the actor's name with a colon.
    recorder = std::make_unique<vhtest::HubRecorder>(
        played->EventHandler(), std::initializer_list<const char*>{GlobalEventName::ActorEventName_FoundOutAndMissionCompleted,
                                                                   GlobalEventName::ActorEventName_FoundOutAndAllCompleted});
    scene.game.StepSeconds(2.0);  // past the actors' first cool-down
    return logic;
  }
  void Find(const std::string& name) {
    vhtest::Tap(ActorNamed(name));
    scene.game.Step();
  }
  // The cast gives the null a button pointer's type, as a bare nullptr would have a type of its
  // own.
  void Hint() { played->EventHandler().ExecuteEvent(GlobalEventName::EventName_HintFindoutClick, static_cast<vh::HintButtonDisplay*>(nullptr)); }
  vh::SceneData& Data() { return *scene.Record(*row); }
  // The names saved as found.
  std::map<std::string, bool> SavedFlags() {
    std::map<std::string, bool> flags;
    // Unfound keys are left out, so a key stored as unfound compares equal to one that was never
    // stored.
    for (const auto& [name, key] : Data().keyState)
      if (key.beFound) flags[name] = true;
    return flags;
  }

  std::shared_ptr<vh::SceneInfo> row;
  std::unique_ptr<vhtest::HubRecorder> recorder;
};

const std::vector<std::string> kFive{"key_a", "key_b", "key_c", "key_d", "key_e"};

TEST(NewPlayLogicTest, TheFirstPlaySavesItsFindsAsTheClassicLogicDoes) {
  LogicPlay f;
  // Two finds complete the mission although the scene holds three, which keeps the mission step
  // apart from the completion of all.
  auto* logic = f.Start<vh::SceneNewPlayLogic>({.mission = "2", .totalStar = "3"}, {"key_a", "key_b", "key_c"});
  EXPECT_TRUE(logic->IsFirstPlay());
  f.Find("key_a");
  f.Find("key_b");
  EXPECT_EQ(f.SavedFlags(), (std::map<std::string, bool>{{"key_a", true}, {"key_b", true}}));
  EXPECT_EQ(f.scene.follow->Count("find:1:"), 2);
  EXPECT_EQ(f.Data().success, 1u);
  EXPECT_EQ(f.recorder->Count(std::string(GlobalEventName::ActorEventName_FoundOutAndMissionCompleted) + ":key_b"), 1);
  EXPECT_FALSE(logic->IsFirstPlay()) << "asked anew: the record has its success now";
}

TEST(NewPlayLogicTest, AfterTheFirstPlaysSuccessTheVisitGoesOnAsAReplayOfItsFindsSoFar) {
  LogicPlay f;
  auto* logic = f.Start<vh::SceneNewPlayLogic>({.mission = "2", .totalStar = "3", .hint = 3}, {"key_a", "key_b", "key_c"});
  f.SetStoredHints(3);
  f.Find("key_a");
  f.Find("key_b");
  ASSERT_FALSE(logic->IsFirstPlay());
  // The hint skips the two found in this visit, and the last find reaches the total.
  f.Hint();
  ASSERT_NE(logic->HintMarker(), nullptr);
  EXPECT_EQ(logic->HintMarker()->UserData(), "key_c");
  f.Find("key_c");
  EXPECT_EQ(logic->HintMarker(), nullptr);
  // The replay takes over the two finds of the first play in this visit: the third find gives 3,
  // not 1.
  EXPECT_EQ(logic->FoundLast(), 3);
  EXPECT_EQ(f.recorder->lines.back(), std::string(GlobalEventName::ActorEventName_FoundOutAndAllCompleted) + ":key_c");
  EXPECT_NE(f.Window("AllFoundOutWindow"), nullptr);
  EXPECT_EQ(f.SavedFlags(), (std::map<std::string, bool>{{"key_a", true}, {"key_b", true}})) << "a replay saves nothing";
  EXPECT_EQ(f.scene.follow->Count("find:1:"), 2);
}

TEST(NewPlayLogicTest, AReplayStartsUnfoundAndLeavesTheSavedFlagsAsTheyWere) {
  LogicPlay f;
  f.row = f.Row({.mission = "2", .totalStar = "3"}, 0);
  vh::SceneData& data = f.Data();
  // The record is prepared by hand: two saved finds and one success. The success is what makes the
  // next start a replay.
  data.SetSceneInfo(f.row);
  data.GetKey("key_a").SetBeFound(true);
  data.GetKey("key_b").SetBeFound(true);
  data.AddSuccess();
  const std::map<std::string, bool> before = f.SavedFlags();
  auto* logic = f.Start<vh::SceneNewPlayLogic>({}, {"key_a", "key_b", "key_c"});
  EXPECT_FALSE(logic->IsFirstPlay());
  ASSERT_EQ(logic->ReplayKeys().size(), 3u);
  for (const auto& [name, key] : logic->ReplayKeys()) EXPECT_FALSE(key.beFound) << name;
  EXPECT_FALSE(f.ActorNamed("key_a")->IsFound()) << "saved finds are not shown as found";

  f.Find("key_a");
  f.Find("key_a");  // found again: nothing counts
  f.Find("key_c");
  EXPECT_EQ(logic->FoundLast(), 2);
  // Only the second distinct find, key_c, reaches the mission of 2. The repeated tap on key_a must
  // not have triggered it early.
  EXPECT_EQ(f.recorder->lines, (std::vector<std::string>{std::string(GlobalEventName::ActorEventName_FoundOutAndMissionCompleted) + ":key_c"}));
  // One success was booked during the preparation and the mission step adds the second.
  EXPECT_EQ(f.Data().success, 2u) << "the mission step still books a success";
  f.Find("key_b");
  EXPECT_EQ(f.recorder->lines.back(), std::string(GlobalEventName::ActorEventName_FoundOutAndAllCompleted) + ":key_b")
      << "reaching the total completes all, not the mission again";
  EXPECT_EQ(f.recorder->lines.size(), 2u) << "the mission step ran once";
  EXPECT_NE(f.Window("AllFoundOutWindow"), nullptr);
  EXPECT_EQ(f.SavedFlags(), before);
  EXPECT_EQ(f.scene.follow->Count("find:"), 0) << "a replay reports no finds";
  EXPECT_EQ(f.scene.follow->Count("moon:"), 0);
}

TEST(NewPlayLogicTest, AReplayTakesTheMarkerOffAFoundActorSoLaterHintsWork) {
  LogicPlay f;
  f.row = f.Row({.mission = "3", .totalStar = "3", .hint = 3}, 0);
  f.Data().SetSceneInfo(f.row);
  // All keys are saved as found, so a hint that went by the saved flags would have nothing left to
  // point at.
  for (const char* name : {"key_a", "key_b", "key_c"}) f.Data().GetKey(name).SetBeFound(true);
  f.Data().AddSuccess();
  auto* logic = f.Start<vh::SceneNewPlayLogic>({}, {"key_a", "key_b", "key_c"});
  f.SetStoredHints(3);
  f.Hint();
  ASSERT_NE(logic->HintMarker(), nullptr) << "a replay points at what this play has not found";
  EXPECT_EQ(logic->HintMarker()->UserData(), "key_a");
  // The reference outlives the logic's own pointer and turns false once the marker is destroyed,
  // so the test sees more than a cleared field.
  engine::Ref<vh::HintKeyEffect> marker(logic->HintMarker());
  f.Find("key_a");
  EXPECT_EQ(logic->HintMarker(), nullptr);
  EXPECT_FALSE(marker);
  f.Hint();
  ASSERT_NE(logic->HintMarker(), nullptr);
  EXPECT_EQ(logic->HintMarker()->UserData(), "key_b");
  // Two hints were paid from a stock of three.
  EXPECT_EQ(f.scene.player.hintFindout, 1);
}

TEST(NewPlayLogicTest, WithoutFirstToSaveEveryPlayIsAReplay) {
  LogicPlay f;
  f.row = f.Row({.mission = "2", .totalStar = "2"}, 0);
  // Built by hand instead of through Start, because FirstToSave has to be changed between building
  // the scene and starting it.
  f.played = f.scene.Build<vh::SceneNewPlayLogic>({.keyActors = {"key_a", "key_b"}});
  auto* logic = f.played->GetComponent<vh::SceneNewPlayLogic>();
  logic->FirstToSave = false;
  f.scene.Start(f.played, f.row);
  f.scene.game.StepSeconds(2.0);
  // The record has no success yet, so without the cleared flag this would count as a first play.
  EXPECT_FALSE(logic->IsFirstPlay());
  f.Find("key_a");
  EXPECT_TRUE(f.SavedFlags().empty());
  EXPECT_EQ(logic->FoundLast(), 1);
}

TEST(RewardLogicTest, TheMissionsFindsCompleteTheWholeScene) {
  LogicPlay f;
  // The mission of 3 is below the total of 5, and moon thresholds are set, so the test can tell
  // that the mission alone ends the scene and that the thresholds send no report.
  auto* logic = f.Start<vh::SceneRewardLogic>({.mission = "3", .totalStar = "5", .moonLevel = "1|2|3"}, kFive);
  f.Find("key_a");
  f.Find("key_b");
  EXPECT_TRUE(f.recorder->lines.empty());
  EXPECT_EQ(f.Window("AllFoundOutWindow"), nullptr);
  f.Find("key_b");  // found before: no count
  EXPECT_EQ(logic->FoundLast(), 2);
  f.Find("key_d");
  // The third distinct find is key_d, and it raises the completion of all without a separate
  // mission event before it.
  EXPECT_EQ(f.recorder->lines, (std::vector<std::string>{std::string(GlobalEventName::ActorEventName_FoundOutAndAllCompleted) + ":key_d"}));
  EXPECT_EQ(f.Data().success, 1u);
  EXPECT_EQ(f.Data().GetFoundKeyCount(), 3);
  EXPECT_NE(f.Window("AllFoundOutWindow"), nullptr);
  EXPECT_EQ(f.scene.follow->Count("find:1:"), 3);
  EXPECT_EQ(f.scene.follow->Count("all:1"), 1);
  EXPECT_EQ(f.scene.follow->Count("mission:"), 0);
  EXPECT_EQ(f.scene.follow->Count("moon:"), 0) << "no moon report, whatever the thresholds";
}

TEST(RewardLogicTest, AFindTakesItsMarkerAway) {
  LogicPlay f;
  auto* logic = f.Start<vh::SceneRewardLogic>({.mission = "3", .totalStar = "5", .hint = 2}, kFive);
  f.SetStoredHints(2);
  f.Hint();
  ASSERT_NE(logic->HintMarker(), nullptr);
  // The hint was given before anything was found, and finding the first key has to clear its
  // marker.
  f.Find("key_a");
  EXPECT_EQ(logic->HintMarker(), nullptr);
}

}  // namespace
