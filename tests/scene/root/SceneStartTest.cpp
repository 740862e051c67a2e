/*
 * Pins down what happens, and in which order, when a scene starts: actor treatment, start events,
 * the begin interlude, the HUD, the music and the release of input. StartFixture builds the scene
 * and gathers hub events, the treater's mark and a music probe in one list, so that a test can
 * compare the whole sequence. Make must come before Start, since it attaches the listeners. With a
 * begin interlude the sequence halts until the test calls FadeOut; without one it runs through
 * inside Start.
 */
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "platform/loop/Time.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/HubRecorder.h"
#include "tests/support/scene/SceneHarness.h"
#include "tests/support/scene/ScriptedInterlude.h"
#include "ui/sound/SoundGroup.h"
#include "ui/sound/SoundManager.h"

namespace {

using vh::GlobalEventName;
using vhtest::SceneHarness;
using vhtest::SceneSpec;

// Marks the treatment in the hub's order.
class MarkingTreater : public vh::AbsSceneActorTreater {
 public:
  // Not owned, and null until the fixture sets it; a treatment before that leaves no mark.
  vhtest::HubRecorder* recorder = nullptr;
  void TreatActor(vh::Scene*) override {
    if (recorder) recorder->Mark("treat");
  }
};

class NoLogic : public engine::Component {};

// A harness that also records the order of the start. The recorder and the scene are null until
// Make has run, so the other helpers may be used only after it. The music callback captures this,
// so the fixture must stay where it is while the scene lives.
struct StartFixture : SceneHarness {
  std::unique_ptr<vhtest::HubRecorder> events;
  vh::Scene* scene = nullptr;

  vh::Scene* Make(SceneSpec spec) {
    // Set for all scenes made here, whatever the spec says, because the probe below counts on two
    // music loops.
    spec.music = true;
    scene = Build<NoLogic>(spec);
    // Built before the probe is registered, so the recorder's line for the begin event comes ahead
    // of the probe's "music on" or "music off".
    events = std::make_unique<vhtest::HubRecorder>(
        scene->EventHandler(),
        std::initializer_list<const char*>{GlobalEventName::EventName_SceneInitial, GlobalEventName::EventName_SceneStart,
                                           GlobalEventName::EventName_RequestCreateSceneUI, GlobalEventName::EventName_CreateSceneUI,
                                           GlobalEventName::EventName_PostBeginInterlude, GlobalEventName::EventName_PostEndInterlude});
    // The next loop id of the scene group says whether the two music loops already play.
    scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_PostBeginInterlude, [this](const std::any&) {
      // Two running loops have taken ids 1 and 2, so the probe gets 3; if they have not started
      // yet it gets a lower one. The probe starts a loop and uses up an id itself, so it works for
      // one begin event per scene.
      const int id = sound->Scene()->PlayLoop(ProbeClip());
      events->Mark(id == 3 ? "music on" : "music off");
    });
    auto* treater = scene->gameObject()->AddComponent<MarkingTreater>();
    treater->recorder = events.get();
    scene->ActorTreater = treater;
    return scene;
  }
  static std::shared_ptr<engine::AudioClip> ProbeClip() {
    return engine::AudioClip::FromSamples("probe", std::vector<float>(100, 0.0f), 1, 1000);
  }
  // Null once the interlude is destroyed or if none was made, which the tests use as their sign
  // that none is showing.
  vhtest::ScriptedInterlude* Interlude() const {
    return scene->gameObject()->GetComponentInChildren<vhtest::ScriptedInterlude>(true);
  }
};

TEST(SceneStartTest, WithoutABeginInterludeTheBeginEventComesBeforeTheMusic) {
  StartFixture f;
  vh::Scene* scene = f.Make({});
  f.Start(scene, f.Row({}));
  // Without an interlude the whole chain runs within Start. The final "music off" means that the
  // two loops were not yet playing when the begin event went out.
  EXPECT_EQ(f.events->lines,
            (std::vector<std::string>{"EventName_SceneInitial", "treat", "EventName_SceneStart", "EventName_RequestCreateSceneUI",
                                      "EventName_CreateSceneUI", "EventName_PostBeginInterlude", "music off"}));
  EXPECT_EQ(f.follow->lines, std::vector<std::string>{"enter:1"});
  ASSERT_NE(f.Hud(scene), nullptr);
  EXPECT_EQ(f.Hud(scene)->calls, std::vector<std::string>{"AddSceneSprite:3"});
  EXPECT_EQ(scene->GroupName(), "scenes_test1");
}

TEST(SceneStartTest, WithABeginInterludeTheMusicStartsFirstAsItFadesOut) {
  StartFixture f;
  f.WriteBundle("scenes_test1", {{"Intro", SceneHarness::InterludeJson("Intro")}});
  ASSERT_TRUE(f.LoadBundle("scenes_test1"));
  vh::Scene* scene = f.Make({.beginInterlude = "Intro"});
  f.Start(scene, f.Row({}));
  // The chain stops after the start event: neither the request for a HUD nor the begin event may
  // come while the interlude covers the scene.
  EXPECT_EQ(f.events->lines, (std::vector<std::string>{"EventName_SceneInitial", "treat", "EventName_SceneStart"}));
  vhtest::ScriptedInterlude* interlude = f.Interlude();
  ASSERT_NE(interlude, nullptr);
  EXPECT_EQ(interlude->shows, 1);
  EXPECT_EQ(scene->SceneUI(), nullptr);
  interlude->FadeOut();
  // The fade out releases the rest of the chain. Here the music is started before the begin event,
  // hence "music on", the reverse of the case without an interlude.
  EXPECT_EQ(f.events->lines,
            (std::vector<std::string>{"EventName_SceneInitial", "treat", "EventName_SceneStart", "EventName_RequestCreateSceneUI",
                                      "EventName_CreateSceneUI", "EventName_PostBeginInterlude", "music on"}));
  // Fading out does not remove the interlude; it goes after Finish, and one frame is needed for
  // the destruction to take effect.
  interlude->Finish();
  f.game.Step();
  EXPECT_EQ(f.Interlude(), nullptr);
}

TEST(SceneStartTest, PlayOnceShowsTheBeginInterludeOnlyAtTheFirstEntry) {
  struct Case {
    bool playOnce;
    unsigned enter;
    bool shown;
  };
  // With playOnce only an entry count of exactly 1 shows the interlude, so 0 is refused just as 2
  // is. Without playOnce the count does not matter.
  for (Case c : {Case{true, 1, true}, Case{true, 2, false}, Case{false, 2, true}, Case{true, 0, false}}) {
    StartFixture f;
    f.WriteBundle("scenes_test1", {{"Intro", SceneHarness::InterludeJson("Intro")}});
    f.LoadBundle("scenes_test1");
    vh::Scene* scene = f.Make({.beginInterlude = "Intro", .playOnce = c.playOnce});
    auto row = f.Row({});
    // Written to the record before Start, which is when the scene decides whether to show the
    // interlude.
    f.Record(*row)->SetEnter(c.enter);
    f.Start(scene, row);
    EXPECT_EQ(f.Interlude() != nullptr, c.shown) << c.playOnce << " enter " << c.enter;
    // A shown interlude is never faded out here, so the begin event must still be missing; a
    // skipped one lets it through during Start.
    EXPECT_EQ(f.events->Count("EventName_PostBeginInterlude"), c.shown ? 0 : 1) << c.playOnce << " enter " << c.enter;
  }
}

TEST(SceneStartTest, ABeginInterludeThatCannotBeMadeStartsTheSceneWithoutOne) {
  struct Case {
    const char* name;
    bool templateWithoutInterlude;
  };
  for (Case c : {Case{"missing template", false}, Case{"template without an interlude", true}}) {
    StartFixture f;
    // The asset exists but carries no interlude component. The other case asks for "Gone", which
    // the bundle does not hold.
    f.WriteBundle("scenes_test1", {{"Intro", R"({"name": "Intro", "rect": {}})"}});
    f.LoadBundle("scenes_test1");
    vhtest::LogCapture log;
    vh::Scene* scene = f.Make({.beginInterlude = c.templateWithoutInterlude ? "Intro" : "Gone"});
    f.Start(scene, f.Row({}));
    EXPECT_EQ(log.Count(std::string("Invalid begin interlude: ") + (c.templateWithoutInterlude ? "Intro" : "Gone")), 1) << c.name;
    EXPECT_EQ(f.events->Count("EventName_PostBeginInterlude"), 1) << c.name;
    EXPECT_NE(scene->SceneUI(), nullptr) << c.name;
    f.game.Step();
    // An unfit template is found out only after it was copied, so the copy has to be destroyed;
    // the frame before this lets that happen.
    EXPECT_EQ(scene->gameObject()->FindChild("Intro(Clone)"), nullptr) << c.name;
  }
}

TEST(SceneStartTest, InputIsUnblockedAfterTheStartDelayInRealTime) {
  struct Case {
    const char* name;
    float delay;
    float timeScale;
    double stepSeconds;
    bool blockedAfter;
  };
  // In the last case game time stands still, so only a delay counted in real time can be over
  // after 1.1 s. In the second, 0.5 s of a 1 s delay leaves the blocker up.
  const Case cases[] = {
      {"0 s frees it one frame later", 0.0f, 1.0f, vhtest::TestGame::kFrame, false},
      {"1 s is not over after 0.5 s", 1.0f, 1.0f, 0.5, true},
      {"1 s at time scale 0 still passes in real time", 1.0f, 0.0f, 1.1, false},
  };
  for (const Case& c : cases) {
    StartFixture f;
    vh::Scene* scene = f.Make({.disableInputTimeOnStart = c.delay});
    // Set before the start, so the delay runs under this scale from its beginning.
    engine::Time::SetTimeScale(c.timeScale);
    f.Start(scene, f.Row({}));
    EXPECT_NE(scene->gameObject()->FindChild("BlockInput"), nullptr) << c.name;
    f.game.StepSeconds(c.stepSeconds);
    // The time scale is global; left at 0 it would carry over into the next test.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(scene->gameObject()->FindChild("BlockInput") != nullptr, c.blockedAfter) << c.name;
  }
}

TEST(SceneStartTest, AThrowingListenerIsLoggedAndTheSceneStarts) {
  StartFixture f;
  vhtest::LogCapture log;
  vh::Scene* scene = f.Make({});
  // The exception must end with this listener: it is logged once, and the start goes on as far as
  // the begin event.
  scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_SceneStart,
                                          [](const std::any&) { throw std::runtime_error("start listener broke"); });
  f.Start(scene, f.Row({}));
  EXPECT_EQ(log.Count("start listener broke"), 1);
  EXPECT_EQ(f.events->Count("EventName_PostBeginInterlude"), 1);
}

TEST(SceneStartTest, ActorsRegisterIntoTheirLists) {
  StartFixture f;
  engine::GameObject* root = engine::GameObject::CreateUI("Loose", f.sceneRoot);
  root->SetActive(false);  // actors are created with the scene, when it becomes active
  auto* scene = root->AddComponent<vh::Scene>();
  vhtest::ActorBuilder({.name = "key"}).Build(root);
  vhtest::ActorBuilder({.name = "plain", .isKey = false}).Build(root);
  vh::Actor* placeholder = vhtest::ActorBuilder({.name = "blank"}).Build(root);
  // Set before the scene becomes active, since that is when actors sort themselves into the lists.
  // This actor is a key by default, like the first one, yet it must appear among the untreated and
  // not among the keys.
  placeholder->Untreated = true;
  root->SetActive(true);
  ASSERT_EQ(scene->ActorList().size(), 3u);
  ASSERT_EQ(scene->KeyActorList().size(), 1u);
  EXPECT_EQ(scene->KeyActorList()[0]->gameObject()->name(), "key");
  ASSERT_EQ(scene->UntreatedActorList().size(), 1u);
  EXPECT_EQ(scene->UntreatedActorList()[0].get(), placeholder);
  // Indices count from 0 over all actors, so the third one made has index 2.
  EXPECT_EQ(placeholder->ActorIndex(), 2);
}

}  // namespace
