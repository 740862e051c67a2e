/*
 * Plays the microphone modes end to end with a fake device: a constant amplitude becomes a level,
 * the level reveals actors by switching their poses, and a level above the limit reports a ghost.
 * Further tests cover the treater that draws key actors for the mission, and the run of sub scenes
 * with its order, end delay and recorded time. The play fixture must exist before MicrophoneWorld,
 * and poses can be given only once the scene has its actors. Device list, audio backend and ghost
 * service are shared by the process, so they are cleaned up between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/switch/ServiceProvider.h"
#include "modes/volume/SceneScreamingTimeLogic.h"
#include "modes/volume/SceneTimeVolumeLogic.h"
#include "modes/volume/VolumeData.h"
#include "modes/volume/VolumeKeyTreater.h"
#include "modes/volume/VolumeManager.h"
#include "modes/volume/VolumeRegistration.h"
#include "modes/volume/VolumeSceneTarget.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/FakeMicrophoneSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/math/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/services/GhostCheck.h"
#include "tests/modes/passthrough/PassThroughFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using passtest::kMain;
using passtest::kRefresh;

// A microphone saying a constant amplitude from the start: its level is the square.
void Speak(float amplitude) {
  // Old devices go first, so this can also be called in the middle of a round to change what is
  // heard. The flag true repeats the single sample for ever.
  engine::Microphone::RemoveAllDevices();
  engine::Microphone::AddDevice("mic", std::make_unique<engine::FakeMicrophoneSource>(std::vector<float>{amplitude}, true));
}

// Every actor gets a visible pose (group 0) and a hidden one (group 1), both showing.
void GivePoses(vh::Scene* scene) {
  for (const engine::Ref<vh::Actor>& actor : scene->ActorList()) {
    // Cleared so that the two new poses are sure to get indexes 0 and 1, which HideAll and Shown
    // rely on.
    actor->BodyPartGroup.clear();
    for (const char* pose : {"Shown", "Hidden"})
      actor->BodyPartGroup.emplace_back(engine::GameObject::CreateUI(pose, actor->gameObject())->AddComponent<engine::CanvasGroup>());
  }
}

void HideAll(vh::Scene* scene) {
  // Showing part 1 hides part 0, which gives a round a start with no actor revealed.
  for (const engine::Ref<vh::Actor>& actor : scene->ActorList()) actor->ShowAssignPart(1);
}

// Reads pose 0 of each actor without checking that it exists, so GivePoses must have run on the
// scene.
int Shown(vh::Scene* scene) {
  return static_cast<int>(std::count_if(scene->ActorList().begin(), scene->ActorList().end(),
                                        [](const engine::Ref<vh::Actor>& a) { return a->BodyPartGroup[0]->alpha() > 0.5f; }));
}

// Creates a game object, so a game must already be running. Declared after the play fixture, it is
// also destroyed before it.
struct MicrophoneWorld {
  MicrophoneWorld() {
    engine::AudioMixer::SetBackend(std::make_unique<engine::SilentAudioBackend>());
    auto* manager = engine::GameObject::Create("Volume")->AddComponent<vh::VolumeManager>();
    manager->RecordDuation = 2;
    manager->RecordDuationSample = 4000;
    vh::RegisterVolumeComponents(engine::Registry::Default());
  }
  ~MicrophoneWorld() { engine::Microphone::RemoveAllDevices(); }
};

// Stands in for the ghost service; a test flips found during play to switch from not found to
// found.
class FoundGhosts : public vh::GhostCheck::IGhostService {
 public:
  bool found = false;
  bool CheckIsFound(const std::string&) override { return found; }
  void OnCheckCountIsEnough(int, int, const std::string&) override {}
};

using ScreamingFixture = passtest::CountUpFixture<vh::VolumeData, vh::SceneScreamingTimeLogic>;

TEST(VolumeSceneTest, TheTimedMicrophoneSceneRevealsByLevelAndReportsItsGhostWhenLoud) {
  struct Case {
    float amplitude;
    int shown;
    int ghosts;
  };
  // Levels 0.04 (under the low limit), 0.49 (4 of 10 actors) and 2.25 (above 1: all, ghost).
  for (const Case& c : {Case{0.2f, 0, 0}, Case{0.7f, 4, 0}, Case{1.5f, 10, 1}}) {
    vhtest::RunPlay play{{}};
    MicrophoneWorld mic;
    FoundGhosts ghosts;
    // The provider hands out the address of a local object. It must be uninstalled before this
    // pass of the loop ends, or the provider would keep pointing at a destroyed one.
    vh::ServiceProvider<vh::GhostCheck::IGhostService>::Install([&ghosts] { return static_cast<vh::GhostCheck::IGhostService*>(&ghosts); });
    Speak(c.amplitude);
    vhtest::SceneSpec spec;
    spec.keyActors = {"key_a", "key_b", "key_c"};
    spec.otherActors = {"o1", "o2", "o3", "o4", "o5", "o6", "o7"};
    auto* logic = play.PlayRound<vh::SceneTimeVolumeLogic>([](vh::SceneTimeVolumeLogic&) {}, {}, 60, spec);
    GivePoses(play.played);
    // GivePoses leaves both poses visible, so without this step every actor would count as shown
    // from the start.
    HideAll(play.played);
    play.scene.game.StepSeconds(0.15);
    EXPECT_EQ(logic->ActorNum(), 10);
    EXPECT_EQ(Shown(play.played), c.shown) << c.amplitude;
    EXPECT_EQ(static_cast<int>(logic->ActiveList().size()), c.shown);
    play.scene.game.StepSeconds(0.1);
    const int reports = static_cast<int>(std::count(play.runFollow->lines.begin(), play.runFollow->lines.end(), "ghost:28"));
    // More than one report by now means that it is repeated at each loud check and not sent once
    // per round.
    EXPECT_EQ(reports > 1, c.ghosts > 0) << "reported at every loud check";
    ghosts.found = true;
    play.scene.game.StepSeconds(0.3);
    // The sound stays as loud as before; only the service's answer changed, and that alone must
    // stop the count.
    EXPECT_EQ(static_cast<int>(std::count(play.runFollow->lines.begin(), play.runFollow->lines.end(), "ghost:28")), reports)
        << "not once found";
    vh::ServiceProvider<vh::GhostCheck::IGhostService>::Uninstall();
  }
}

TEST(VolumeSceneTest, APickedActorHidesAgainAfterTheCloseDurationOfItsPick) {
  vhtest::RunPlay play{{}};
  MicrophoneWorld mic;
  Speak(1.5f);
  // One second between checks separates the pick at about 1 s from the next check at about 2 s, so
  // the test can tell which of them the closing time is counted from.
  auto* logic = play.PlayRound<vh::SceneTimeVolumeLogic>([](vh::SceneTimeVolumeLogic& l) { l.CheckDuation = 1.0f; }, {}, 60);
  GivePoses(play.played);
  HideAll(play.played);
  play.scene.game.StepSeconds(1.05);
  EXPECT_EQ(Shown(play.played), 3);
  // Silence from here on keeps the second check from picking the actors again and renewing their
  // time.
  Speak(0.0f);
  // The clock now stands at 2.55 s, after the second check but before 1 + 2 = 3 s, so the actors
  // are still shown.
  play.scene.game.StepSeconds(1.5);
  EXPECT_EQ(Shown(play.played), 3) << "the second check shows nothing new";
  // At 3.15 s the 2 s since the pick are over. Counted from the second check, the actors would
  // have stayed until about 4 s.
  play.scene.game.StepSeconds(0.6);
  EXPECT_EQ(Shown(play.played), 0) << "2 s after its pick";
  logic->gameObject()->SetActive(false);
}

TEST(VolumeSceneTest, TreatersDrawTheMissionInSceneOrderAndRefuseBadMissions) {
  struct Case {
    std::string mission;
    std::string totalStar;
    std::size_t keys;
    const char* log;
  };
  // There are four actors. 2 of 4 can be drawn; a mission of 2 with a star total of 3 is refused
  // as unequal, and 5 is more than the actors there are. A refused mission makes no key actor at
  // all.
  for (const Case& c : {Case{"2", "2", 2, nullptr}, Case{"2", "3", 0, "Mission num not equal to Totalstar num!!!"},
                        Case{"5", "5", 0, "Microphone treater: fewer actors than the mission: 4"}}) {
    vhtest::RunPlay play{{}};
    MicrophoneWorld mic;
    vhtest::LogCapture log;
    engine::Random::InitState(9);
    vhtest::SceneSpec spec;
    spec.keyActors = {};
    spec.otherActors = {"a0", "a1", "a2", "a3"};
    auto row = play.Row({.mission = c.mission, .totalStar = c.totalStar}, 60);
    vh::Scene* scene = play.scene.Build<vh::SceneTimeVolumeLogic>(spec);
    auto* treater = scene->gameObject()->AddComponent<vh::SceneScreamingGreatWallTreater>();
    GivePoses(scene);
    // A null scene must be put up with and must not disturb the real call below.
    treater->TreatActor(nullptr);
    // Gives the scene its row and record, from which the mission is read, so it has to come before
    // the treatment.
    scene->SceneInitial(row, play.scene.Record(*row));
    treater->TreatActor(scene);
    EXPECT_EQ(scene->KeyActorList().size(), c.keys) << c.mission << "/" << c.totalStar;
    if (c.log) {
      EXPECT_TRUE(log.Contains(c.log)) << c.log;
    }
    std::vector<std::size_t> positions;
    for (const engine::Ref<vh::Actor>& key : scene->KeyActorList()) {
      EXPECT_TRUE(key->IsKey);
      EXPECT_EQ(key->Name, key->gameObject()->name());
      // Turns each key into its index in the actor list. Rising indexes show that the keys keep
      // scene order although the draw is random.
      positions.push_back(static_cast<std::size_t>(std::find(scene->ActorList().begin(), scene->ActorList().end(), key) -
                                                   scene->ActorList().begin()));
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << "keys in scene order";
    // Poses are checked only for an accepted mission. GivePoses left them all showing, so zero
    // here means the treater itself hid them.
    if (c.keys > 0) {
      EXPECT_EQ(Shown(scene), 0) << "every actor in its hidden pose";
    }
  }
}

TEST(VolumeSceneTest, AScreamingRunPlaysItsOrderFromEntryZeroWithoutAGhost) {
  ScreamingFixture f;
  engine::Random::InitState(5);
  auto data = std::make_shared<vh::VolumeData>(kMain, kRefresh, 3);
  // Taken before the first target is asked for, as the reference for what gets played.
  const std::vector<int> order = data->SubSceneIds();
  std::vector<int> played;
  // Four requests for three sub scenes, to see the position wrap from 2 back to 0 and the first
  // sub scene come again.
  for (int i = 0; i < 4; ++i) {
    // Read before the request, because asking for the next target moves the position on. It is an
    // index into the order, not the id of a scene.
    EXPECT_EQ(data->CurrentSceneId(), i % 3) << "a list position";
    auto target = std::dynamic_pointer_cast<vh::VolumeSceneTarget>(data->GetNextSceneTarget({}));
    // A target of another type is noted as -1, so it shows up in the comparison below instead of
    // ending the test on a null pointer.
    played.push_back(target ? target->TargetSceneId() : -1);
  }
  EXPECT_EQ(played, (std::vector<int>{order[0], order[1], order[2], order[0]}));
  EXPECT_EQ(data->RunGhostId(), "");
}

TEST(VolumeSceneTest, AScreamingSubSceneEndsHalfASecondAfterItsEndAndRecordsTheRunsTime) {
  ScreamingFixture f;
  MicrophoneWorld mic;
  // Puts the run in its middle, with three sub scenes finished and 400 s played, before the next
  // one starts.
  f.data->FinishedSceneCount = 3;
  f.data->AccumulateTime = 400.0f;
  vh::SceneScreamingTimeLogic* logic = f.PlaySubScene();
  EXPECT_EQ(logic->GetVolumePlay(), nullptr) << "a scene without the reveal plays as pass-through";
  f.PastStart();
  f.Complete();
  // The delay is tested from both sides: 0.4 s after the end the count is still 3, and at 0.6 s it
  // is 4.
  f.scene.game.StepSeconds(0.4);
  EXPECT_EQ(f.data->FinishedSceneCount, 3) << "the end step waits 0.5 s";
  f.scene.game.StepSeconds(0.2);
  EXPECT_EQ(f.data->FinishedSceneCount, 4);
  f.scene.game.StepSeconds(4.0);
  // Must hold before the next line, which reads a parameter of the window opened last.
  ASSERT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1);
  EXPECT_FALSE(*vh::ParamAt<bool>(*vhtest::ModePlay::Last("SurvivalMoonAwardWindow"), 4));
  // Compared with the accumulated time as it stands now rather than with 400, since the sub scene
  // just played may have added to it.
  EXPECT_EQ(f.data->MainSceneData()->success, vh::PassThroughData::Float2UInt(f.data->AccumulateTime));
  // rfind from position 0 is a test for the start of the line, so a report for any ghost would be
  // counted.
  EXPECT_EQ(std::count_if(f.runFollow->lines.begin(), f.runFollow->lines.end(), [](const std::string& l) { return l.rfind("ghost:", 0) == 0; }), 0);
}

}  // namespace
