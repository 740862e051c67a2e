/*
 * Plays whole day/night scenes under a timed, an untimed and an automatic logic and checks the
 * start state, the switching, the twin actors and the hints. Each test calls Start on a
 * DayNightScene, which makes the scene, its layers and the logic, hooks a recorder to the event
 * hub and then starts play. From there the test sends events or taps, steps the game clock and
 * reads Day(), the active layers and the recorded events. The row and the recorder exist only once
 * Start has run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "modes/daynight/DayNightRegistration.h"
#include "modes/daynight/SceneAutoTimeDayNightLogic.h"
#include "modes/daynight/SceneDayNightLogic.h"
#include "modes/daynight/SceneTimeDayNightLogic.h"
#include "platform/math/Random.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/data/SceneData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/scene/HubRecorder.h"

namespace {

using vhtest::ModePlay;

// Stands for the logic while the scene is built; the logic comes after the layers.
class Placeholder : public engine::Component {};

struct DayNightScene : ModePlay {
  // Picks the logic by template argument and returns it. Layers and colours are added in pairs, so
  // a layers value other than 2 gives both lists the wrong length at once.
  template <class Logic>
  Logic* Start(vhtest::RowSpec spec, int layers = 2, vhtest::SceneSpec sceneSpec = {},
               vh::DayNightState init = vh::DayNightState::Day) {
    row = Row(spec, 60);
    played = scene.Build<Placeholder>(sceneSpec);
    for (int i = 0; i < layers; ++i) {
      played->LogicBackgroundNodes.emplace_back(engine::GameObject::CreateUI("Layer" + std::to_string(i), played->gameObject()));
      // Layer 0 is white and stands for day, layer 1 is black and stands for night; the tests read
      // them back through LayerShown in that order.
      played->LogicBackgroundColors.push_back(i == 0 ? engine::Color::white() : engine::Color::black());
    }
    // Made on the inactive object, so its fields are set before it wakes over the layers.
    played->gameObject()->SetActive(false);
    auto* logic = played->gameObject()->AddComponent<Logic>();
    logic->InitDayNightState = init;
    played->gameObject()->SetActive(true);
    // Listens before scene.Start, so the initial event sent while the scene starts is counted as
    // well as the later switches.
    recorder = std::make_unique<vhtest::HubRecorder>(
        played->EventHandler(), std::initializer_list<const char*>{vh::GlobalEventName::EventName_InitialDayNight,
                                                                   vh::GlobalEventName::EventName_DoSwitchDayNight});
    scene.Start(played, row);
    return logic;
  }
  void Touch() { played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TouchSwitchDayNight); }
  bool LayerShown(int i) const { return played->LogicBackgroundNodes[static_cast<std::size_t>(i)]->activeSelf(); }

  std::shared_ptr<vh::SceneInfo> row;
  std::unique_ptr<vhtest::HubRecorder> recorder;
};

TEST(DayNightTest, WithoutExactlyTwoLayersAndColoursThereIsNoDayAndNight) {
  DayNightScene f;
  // Captures from before Start, because the length error is logged while the scene comes up.
  vhtest::LogCapture log;
  auto* logic = f.Start<vh::SceneTimeDayNightLogic>({}, 1);
  EXPECT_TRUE(log.Contains("LogicBackground length error."));
  f.Touch();
  f.scene.game.StepSeconds(2.0);
  EXPECT_TRUE(logic->Day());
  EXPECT_EQ(f.recorder->lines, std::vector<std::string>{});
}

TEST(DayNightTest, TheStartStateFollowsTheSettingAndRandomIsDayFromHalf) {
  std::set<bool> outcomes;
  for (int seed = 0; seed < 8; ++seed) {
    engine::Random::InitState(seed);
    // Predicts the draw: 0.5 itself still counts as day.
    const bool expectedDay = engine::Random::value() >= 0.5f;
    DayNightScene f;
    // The prediction used up the first value, so the seed is set again for the logic to draw the
    // same one.
    engine::Random::InitState(seed);
    auto* logic = f.Start<vh::SceneTimeDayNightLogic>({}, 2, {}, vh::DayNightState::Random);
    EXPECT_EQ(logic->Day(), expectedDay) << seed;
    outcomes.insert(logic->Day());
    EXPECT_EQ(f.LayerShown(0), logic->Day());
    EXPECT_EQ(f.LayerShown(1), !logic->Day());
    EXPECT_EQ(f.recorder->Count(std::string(vh::GlobalEventName::EventName_InitialDayNight)), 1);
  }
  EXPECT_EQ(outcomes.size(), 2u) << "both outcomes occur";
  DayNightScene night;
  EXPECT_FALSE(night.Start<vh::SceneDayNightLogic>({}, 2, {}, vh::DayNightState::Night)->Day());
}

TEST(DayNightTest, ASwitchAskedWhileOneRunsIsRefusedAndTheNextAfterItWorks) {
  DayNightScene f;
  vhtest::LogCapture log;
  auto* logic = f.Start<vh::SceneTimeDayNightLogic>({});
  f.Touch();
  f.scene.game.StepSeconds(0.5);
  // Comes 0.5 s into the first switch. Had it been queued or had it restarted the switch, the
  // checks at 1.1 s would not find a finished switch to night.
  f.Touch();
  EXPECT_TRUE(log.Contains("Scene is switching."));
  f.scene.game.StepSeconds(0.6);
  EXPECT_FALSE(logic->Day());
  EXPECT_FALSE(f.LayerShown(0));
  EXPECT_TRUE(f.LayerShown(1));
  EXPECT_FALSE(logic->IsSwitching());
  f.Touch();
  f.scene.game.StepSeconds(1.1);
  EXPECT_TRUE(logic->Day());
  EXPECT_EQ(f.recorder->Count(std::string(vh::GlobalEventName::EventName_DoSwitchDayNight)), 2);
  EXPECT_EQ(f.scene.follow->Count("switchtime"), 2);
}

TEST(DayNightTest, FindingOneTwinRetiresTheOtherAndHintsSkipIt) {
  DayNightScene f;
  auto* logic = f.Start<vh::SceneTimeDayNightLogic>({.mission = "2", .totalStar = "2"}, 2,
                                                    {.keyActors = {"fox_day", "fox_night", "owl_night"}});
  f.scene.game.StepSeconds(4.5);
  vhtest::Tap(f.ActorNamed("fox_day"));
  f.scene.game.Step();
  vh::SceneData* data = f.scene.Record(*f.row);
  // One find takes both foxes out of the key actor list: of the three key actors only owl_night
  // stays, and the count rises by one, not two.
  EXPECT_EQ(data->GetFoundKeyCount(), 1);
  ASSERT_EQ(f.played->KeyActorList().size(), 1u);
  EXPECT_EQ(f.played->KeyActorList()[0]->ActorName(), "owl_night");
  f.scene.game.StepSeconds(2.0);
  vhtest::Tap(f.ActorNamed("fox_night"));
  f.scene.game.Step();
  EXPECT_EQ(data->GetFoundKeyCount(), 1) << "the retired twin's find is ignored";

  f.ActorNamed("owl_night")->Show(false);
  f.SetStoredHints(1);
  vhtest::Click(logic->GetTimeoutWindow()->HintButton.get());
  EXPECT_EQ(logic->HintMarker(), nullptr) << "a hidden actor is never hinted";
  f.ActorNamed("owl_night")->Show(true);
  vhtest::Click(logic->GetTimeoutWindow()->HintButton.get());
  ASSERT_NE(logic->HintMarker(), nullptr);
  EXPECT_EQ(logic->HintMarker()->UserData(), "owl_night");
}

TEST(DayNightTest, TheAutomaticLogicSwitchesOnItsClockWhileTheCountdownIsPausedAndReportsFirst) {
  DayNightScene f;
  auto* logic = f.Start<vh::SceneAutoTimeDayNightLogic>({});
  logic->Switchtime = 5.0f;
  // Holds how many switch reports existed at the moment of each flip event. A single entry of 1
  // proves one flip, with its report written before the event went out.
  std::vector<int> followsAtFlip;
  f.played->EventHandler().RegisterJsonEvent(
      vh::GlobalEventName::EventName_DoSwitchDayNight,
      vh::EventCallback::OnEventResponseHandler([&f, &followsAtFlip](const std::any&) {
        followsAtFlip.push_back(f.scene.follow->Count("switchtime"));
      }));
  // Pausing stops the countdown but not the switch clock: with a Switchtime of 5 it is still day
  // at 4 s and night by 6.5 s.
  logic->Pause();
  f.Touch();
  f.scene.game.StepSeconds(4.0);
  EXPECT_TRUE(logic->Day()) << "touch is not listened to";
  f.scene.game.StepSeconds(2.5);
  EXPECT_FALSE(logic->Day());
  EXPECT_EQ(followsAtFlip, std::vector<int>{1});
}

TEST(DayNightTest, TheAutomaticLogicKeepsSwitchingWhileAWindowHidesTheCountdown) {
  DayNightScene f;
  auto* logic = f.Start<vh::SceneAutoTimeDayNightLogic>({});
  logic->Switchtime = 5.0f;
  // A full-screen window over the countdown (the coin game, the failed window) hides it.
  logic->GetTimeoutWindow()->gameObject()->SetActive(false);
  f.scene.game.StepSeconds(6.5);
  EXPECT_FALSE(logic->Day());
  // 11.5 s in all, time for a second switch. It can only begin if the first one ended, even though
  // the countdown window is inactive.
  f.scene.game.StepSeconds(5.0);
  EXPECT_TRUE(logic->Day()) << "the hidden fade never ended the first switch";
  EXPECT_EQ(f.scene.follow->Count("switchtime"), 2);
}

TEST(DayNightTest, TheUntimedLogicRunsTheRequestsActionAfterTheFlip) {
  DayNightScene f;
  auto* logic = f.Start<vh::SceneDayNightLogic>({});
  // Starts as true, so the false read at the end can only come from the action running after the
  // flip.
  bool dayAtAction = true;
  int actions = 0;
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TouchSwitchDayNight, vh::Action([&] {
                                          ++actions;
                                          dayAtAction = logic->Day();
                                        }));
  f.scene.game.StepSeconds(1.5);
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(dayAtAction);
}

}  // namespace
