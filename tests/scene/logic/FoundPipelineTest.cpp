/*
 * Follows a tap on a key actor through the found effect, the events, the follow log and the HUD.
 * The fixture attaches a recorder to the scene's event hub and hands it to the logic, so
 * completion pre-steps and hub events land in one list whose order can be compared. Tests tap an
 * actor and step a frame to end the effect, or look at the state between the two. Counts, moon
 * thresholds and the reuse of the effect object are checked on the way.
 */
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/HubRecorder.h"
#include "tests/support/scene/SceneHarness.h"

namespace {

using vh::GlobalEventName;
using vhtest::RowSpec;
using vhtest::SceneHarness;
using vhtest::SceneSpec;

// The base with its completion pre-steps written into the hub recorder's order.
class MarkingLogic : public vh::SceneLogicBase {
 public:
  // Null until Play sets it; the overrides below then record nothing.
  vhtest::HubRecorder* recorder = nullptr;
  using SceneLogicBase::GetNoFoundActor;

 protected:
  // Replaces the base's step without calling it, so only the mark is left.
  void OnPreMissionCompleted(int count, vh::Actor*) override {
    if (recorder) recorder->Mark("preMission:" + std::to_string(count));
  }
  void OnPreAllCompleted(int count, vh::Actor*) override {
    if (recorder) recorder->Mark("preAll:" + std::to_string(count));
  }
};

// Counts from 1: Names(2) gives key_1 and key_2, so the number in a name matches the order in
// which the tests find them.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("key_" + std::to_string(i));
  return names;
}

struct LogicFixture : SceneHarness {
  vh::Scene* scene = nullptr;
  MarkingLogic* logic = nullptr;
  std::unique_ptr<vhtest::HubRecorder> events;
  std::shared_ptr<vh::SceneInfo> row;

  void Play(const RowSpec& rowSpec, SceneSpec spec) {
    scene = Build<MarkingLogic>(spec);
    logic = scene->GetComponent<MarkingLogic>();
    // Needs the built scene for its event hub, and is attached before Start so that events raised
    // while starting would be recorded too.
    events = std::make_unique<vhtest::HubRecorder>(
        scene->EventHandler(),
        std::initializer_list<const char*>{GlobalEventName::ActorEventName_FoundOut,
                                           GlobalEventName::ActorEventName_FoundOutAndMissionCompleted,
                                           GlobalEventName::ActorEventName_FoundOutAndAllCompleted});
    logic->recorder = events.get();
    row = Row(rowSpec);
    Start(scene, row);
    game.StepSeconds(2.0);  // past the actors' first cool-down
  }
  // A tap, then the frame in which the found effect ends.
  void Find(const std::string& name) {
    vhtest::Tap(ActorNamed(scene, name));
    game.Step();
  }
};

TEST(FoundPipelineTest, ARepeatFindPlaysTheEffectWithTypeNoneAndCountsNothing) {
  LogicFixture f;
  f.Play({.mission = "3", .totalStar = "3"}, {});
  f.Find("key_a");
  // Waits out the actor's cool-down, so that the second tap is taken as a find again.
  f.game.StepSeconds(1.5);
  f.Find("key_a");
  EXPECT_EQ(f.events->lines, (std::vector<std::string>{"ActorEventName_FoundOut:key_a", "ActorEventName_FoundOut:key_a"}));
  // The repeat raises the event and updates the HUD once more, but adds no second find line and
  // leaves the found count at 1.
  EXPECT_EQ(f.follow->lines, (std::vector<std::string>{"enter:1", "find:1:key_a"}));
  EXPECT_EQ(f.logic->FoundLast(), 1);
  EXPECT_EQ(f.Record(*f.row)->GetFoundKeyCount(), 1);
  EXPECT_EQ(f.Hud(f.scene)->calls,
            (std::vector<std::string>{"AddSceneSprite:3", "SetItemState:key_a:1:0", "SetItemState:key_a:1:0"}));
}

// Finds eight actors in order and splits the recorded lines into plain finds and completion steps.
// With mission 5 the fifth find completes the mission and the eighth the whole scene. With mission
// 8 the last find completes only the mission, and no "all" report follows.
TEST(FoundPipelineTest, TheMissionAndTheWholeSceneCompleteOnTheirCounts) {
  struct Case {
    const char* name;
    std::string mission;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"mission 5 of 8",
       "5",
       {"preMission:5", "ActorEventName_FoundOutAndMissionCompleted:key_5", "preAll:8",
        "ActorEventName_FoundOutAndAllCompleted:key_8"}},
      {"mission 8 of 8 completes only the mission", "8", {"preMission:8", "ActorEventName_FoundOutAndMissionCompleted:key_8"}},
  };
  for (const Case& c : cases) {
    LogicFixture f;
    f.Play({.mission = c.mission, .totalStar = "8"}, {.keyActors = Names(8)});
    for (int i = 1; i <= 8; ++i) f.Find("key_" + std::to_string(i));
    std::vector<std::string> steps;
    int foundOut = 0;
    for (const std::string& line : f.events->lines) {
      // A match at position 0 means the line starts with this prefix. The colon keeps the longer
      // completion event names out, so they go into steps.
      if (line.rfind("ActorEventName_FoundOut:", 0) == 0) ++foundOut;
      else steps.push_back(line);
    }
    EXPECT_EQ(steps, c.steps) << c.name;
    // The plain event comes for every find, including those that also complete something.
    EXPECT_EQ(foundOut, 8) << c.name;
    EXPECT_EQ(f.follow->Count("mission:1"), 1) << c.name;
    EXPECT_EQ(f.follow->Count("all:1"), c.mission == "5" ? 1 : 0) << c.name;
    EXPECT_EQ(f.follow->Count("find:1:"), 8) << c.name;
  }
}

TEST(FoundPipelineTest, MoonThresholdsReportTheMoonsOfThePlayer) {
  LogicFixture f;
  f.player.moonCount = 7;
  f.Play({.mission = "9", .totalStar = "9", .moonLevel = "3,6,9"}, {.keyActors = Names(9)});
  std::vector<int> reportedAfter;
  for (int i = 1; i <= 9; ++i) {
    // Compared with the count after the find, this shows which finds caused a report: with
    // thresholds 3, 6 and 9, exactly those three.
    const int before = f.follow->Count("moon:");
    f.Find("key_" + std::to_string(i));
    if (f.follow->Count("moon:") > before) reportedAfter.push_back(i);
  }
  EXPECT_EQ(reportedAfter, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(f.follow->Count("moon:1:7"), 3);
  // 6 is the second threshold and gives level 2; 4 lies between thresholds and gives -1, so only
  // an exact hit counts.
  EXPECT_EQ(f.logic->GetMoonLevel(6), 2);
  EXPECT_EQ(f.logic->GetMoonLevel(4), -1);
}

TEST(FoundPipelineTest, TheActorReturnsToItsSiblingPlaceAfterTheEffect) {
  // With isConsiderOrder set the actor moves to the selected node while its effect runs; without
  // it the actor stays under its own node. Either way it must end at sibling index 0.
  for (bool considerOrder : {true, false}) {
    LogicFixture f;
    f.Play({}, {.keyActors = {"key_a", "key_b", "key_c"}});
    f.logic->isConsiderOrder = considerOrder;
    vh::Actor* b = f.ActorNamed(f.scene, "key_b");
    // Moved after registration: the remembered place, not the registration index, counts.
    b->transform()->SetSiblingIndex(0);
    // No frame is stepped yet, so the checks below see the actor with its effect still running.
    vhtest::Tap(b);
    EXPECT_EQ(b->gameObject()->parent(), considerOrder ? f.scene->SelectedActorsNode.get() : f.scene->ActorsNode.get());
    engine::GameObject* effect = b->gameObject()->children().front().get();
    EXPECT_EQ(effect->name(), "FoundKeyEffect(Clone)");
    f.game.Step();
    EXPECT_EQ(b->gameObject()->parent(), f.scene->ActorsNode.get()) << considerOrder;
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0) << considerOrder;
    EXPECT_EQ(effect->parent(), f.scene->KeyEffectCacheNode.get());
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(f.events->lines, std::vector<std::string>{"ActorEventName_FoundOut:key_b"});
    // The next find takes the same effect from the pool.
    f.Find("key_c");
    // One child means that key_c's find reused the pooled effect; a new one would have left two in
    // the cache.
    EXPECT_EQ(f.scene->KeyEffectCacheNode->children().size(), 1u);
  }
}

TEST(FoundPipelineTest, AFindOnAnActorStillInItsEffectIsLoggedAndGoesOn) {
  LogicFixture f;
  f.Play({}, {});
  vh::Actor* a = f.ActorNamed(f.scene, "key_a");
  // Puts the actor in front by hand, the state it has while an effect is running, so the tap meets
  // an actor that has not been put back.
  a->SetActorToFront(f.scene->SelectedActorsNode.get());
  vhtest::LogCapture log;
  vhtest::Tap(a);
  f.game.Step();
  EXPECT_EQ(log.Count("actor的found cd时间和FoundKeyEffect动画时间没有对上。"), 1);
  EXPECT_EQ(f.events->Count("ActorEventName_FoundOut:key_a"), 1);
}

// The search follows the key actor order and gives null once all three are found, so callers must
// allow for null.
TEST(FoundPipelineTest, NoFoundActorIsTheFirstKeyActorNotYetFound) {
  LogicFixture f;
  f.Play({}, {});
  EXPECT_EQ(f.logic->GetNoFoundActor()->ActorName(), "key_a");
  f.Find("key_a");
  EXPECT_EQ(f.logic->GetNoFoundActor()->ActorName(), "key_b");
  f.Find("key_b");
  f.Find("key_c");
  EXPECT_EQ(f.logic->GetNoFoundActor(), nullptr);
}

}  // namespace
