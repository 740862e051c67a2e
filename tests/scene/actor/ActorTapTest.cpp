/*
 * Follows a tap through an actor: the pre-click event, then a find if the condition is met on a
 * key actor and the cool-down has passed, then the click event. The events go through the scene's
 * event hub, where a HubRecorder turns them into "event:actor" lines that the tests compare or
 * count. The cool-down runs on game time, so the tests step the game before a tap that should
 * find. Further tests cover late binding to a scene, showing and hiding, a throwing listener and
 * animation triggers.
 */
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "platform/loop/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/actor/Actor.h"
#include "scene/actor/FoundBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/HubRecorder.h"
#include "tests/support/scene/StubScene.h"

namespace {

using vh::GlobalEventName;
using vhtest::ActorBuilder;
using vhtest::ActorSpec;
using vhtest::Tap;

// A condition a tap never meets.
class NeverFound : public vh::FoundBase {
 public:
  bool Hit() override { return false; }
  bool ReceiveMessage(std::string_view name, const std::any&) override {
    if (name != "ActorClick") return false;
    // Hit is false here, so the found callback never runs, yet the click message still counts as
    // received.
    if (Hit() && mFoundFunc) mFoundFunc(this);
    return true;
  }
};

// Records what its actor tells its set-up components.
class RecordingInitial : public engine::Component, public vh::IActorInitial {
 public:
  // Counts the ActorInitial calls, so a test can tell a set-up that has not happened from one that
  // ran twice.
  int initials = 0;
  // Keeps each value in order, so a superfluous call shows up as an extra entry.
  std::vector<bool> shows;
  void ActorInitial(vh::Actor*) override { ++initials; }
  void ActorShow(bool show) override { shows.push_back(show); }
};

// The members are built in the order they are declared, and each needs the one before: the game,
// the root object, the scene component on it, then the recorder on that scene's hub. Reordering
// them would use a member before it is set.
struct SceneFixture {
  vhtest::TestGame game;
  engine::GameObject* root = engine::GameObject::CreateUI("Scene");
  vhtest::StubScene* scene = root->AddComponent<vhtest::StubScene>();
  vhtest::HubRecorder events{scene->EventHandler(),
                             {GlobalEventName::ActorEventName_ActorPreClick, GlobalEventName::EventName_ActorBeFound,
                              GlobalEventName::ActorEventName_ActorClick}};
  SceneFixture() { game.StepSeconds(2.0); }  // past the first cool-down
};

TEST(ActorTapTest, TapRoadRaisesPreClickFindAndClickInOrder) {
  SceneFixture f;
  vh::Actor* key = ActorBuilder({.name = "lamp"}).Build(f.root);
  // Building an actor below the scene root registers it once, and the first one gets index 0.
  ASSERT_EQ(f.scene->registered.size(), 1u);
  EXPECT_EQ(key->ActorIndex(), 0);
  Tap(key);
  // Comparing the whole list checks the order and also that no event was raised twice.
  EXPECT_EQ(f.events.lines, (std::vector<std::string>{"ActorEventName_ActorPreClick:lamp", "EventName_ActorBeFound:lamp",
                                                      "ActorEventName_ActorClick:lamp"}));
  EXPECT_TRUE(key->IsFound());
}

TEST(ActorTapTest, OnlyAMetKeyActorFindsAndOnlyAFindUsesTheCooldown) {
  SceneFixture f;
  vh::Actor* plain = ActorBuilder({.name = "chair", .isKey = false}).Build(f.root);
  Tap(plain);
  EXPECT_TRUE(plain->IsFound());  // its condition is met, but it is no key actor
  EXPECT_EQ(f.events.Count("EventName_ActorBeFound:chair"), 0);
  EXPECT_EQ(plain->ActorName(), "chair");

  // Being a key actor is not enough: with an unmet condition the pre-click and click events still
  // come, but no find.
  vh::Actor* locked = ActorBuilder({.name = "door"}).With<NeverFound>().Build(f.root);
  Tap(locked);
  EXPECT_EQ(f.events.Count("ActorEventName_ActorPreClick:door"), 1);
  EXPECT_EQ(f.events.Count("ActorEventName_ActorClick:door"), 1);
  EXPECT_EQ(f.events.Count("EventName_ActorBeFound:door"), 0);
  // The refused tap left the cool-down alone: once the record meets it, the next tap finds.
  locked->SetFound();
  EXPECT_EQ(f.events.Count("EventName_ActorBeFound:door"), 0);  // SetFound raises nothing
  // Hit still returns false at this point; the record made by SetFound is what lets this tap find.
  Tap(locked);
  EXPECT_EQ(f.events.Count("EventName_ActorBeFound:door"), 1);

  vh::Actor* bare = ActorBuilder({.name = "rug", .foundClick = false}).Build(f.root);
  Tap(bare);
  EXPECT_FALSE(bare->IsFound());  // no condition: never found
  EXPECT_EQ(f.events.Count("EventName_ActorBeFound:rug"), 0);
}

TEST(ActorTapTest, CooldownOfOneAndAHalfSecondsOfGameTime) {
  struct Case {
    const char* name;
    double gap;
    float timeScale;
    int finds;
  };
  // The limit is inclusive: a gap of exactly 1.5 s allows the second find, 1.0 s does not. At time
  // scale 0 the twelve steps of 0.25 s add no game time, so the cool-down never ends and one find
  // remains.
  const Case cases[] = {
      {"1.0 s apart", 1.0, 1.0f, 1},
      {"1.5 s apart", 1.5, 1.0f, 2},
      {"3 s of real time at time scale 0", 3.0, 0.0f, 1},
  };
  for (const Case& c : cases) {
    SceneFixture f;
    vh::Actor* key = ActorBuilder({.name = "owl"}).Build(f.root);
    Tap(key);
    // Set after the first tap, so that only the gap runs at this scale.
    engine::Time::SetTimeScale(c.timeScale);
    f.game.StepSeconds(c.gap, 0.25);
    Tap(key);
    // The time scale is static state, not part of the fixture; left at 0 it would carry over into
    // later steps.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(f.events.Count("EventName_ActorBeFound:owl"), c.finds) << c.name;
    // The cool-down holds back finds only, so both taps raise a click in every case.
    EXPECT_EQ(f.events.Count("ActorEventName_ActorClick:owl"), 2) << c.name;
  }
}

TEST(ActorTapTest, TheFirstCooldownEndsOneAndAHalfSecondsAfterGameTimeZero) {
  // SceneFixture is not used here because its constructor already steps 2 s, past the cool-down
  // under test.
  vhtest::TestGame game;
  engine::GameObject* root = engine::GameObject::CreateUI("Scene");
  auto* scene = root->AddComponent<vhtest::StubScene>();
  vhtest::HubRecorder events(scene->EventHandler(), {GlobalEventName::EventName_ActorBeFound});
  vh::Actor* key = ActorBuilder({.name = "owl"}).Build(root);
  game.StepSeconds(1.0);
  Tap(key);
  EXPECT_TRUE(events.lines.empty());
  // Game time is now 1.6 s, just past the limit of 1.5 s; the refused tap at 1.0 s did not start a
  // new wait.
  game.StepSeconds(0.6);
  Tap(key);
  EXPECT_EQ(events.lines, std::vector<std::string>{"EventName_ActorBeFound:owl"});
}

TEST(ActorTapTest, ActorMadeOutsideASceneIsBoundByInitialWithoutRegistering) {
  SceneFixture f;
  // Must exist before the tap, whose error line it has to catch.
  vhtest::LogCapture log;
  RecordingInitial* init = nullptr;
  // With no parent there is no scene root to bind to, so ActorInitial is held back. The set-up
  // callback hands out the component's address for the checks below.
  vh::Actor* loose = ActorBuilder({.name = "ghost"})
                         .With<RecordingInitial>([&init](RecordingInitial& r) { init = &r; })
                         .Build(nullptr);
  EXPECT_EQ(loose->SceneRoot(), nullptr);
  EXPECT_EQ(init->initials, 0);
  Tap(loose);  // no scene root: an error line, nothing found
  EXPECT_EQ(log.Count("Actor without a scene root: ghost"), 1);
  EXPECT_TRUE(f.events.lines.empty());

  // Binding by hand runs the set-up components but does not enter the actor in the scene's list,
  // so its index stays -1.
  loose->Initial(f.scene);
  EXPECT_EQ(init->initials, 1);
  EXPECT_EQ(loose->ActorIndex(), -1);
  EXPECT_TRUE(f.scene->registered.empty());
  Tap(loose);  // the new cool-down passed at game time 0
  EXPECT_EQ(f.events.Count("EventName_ActorBeFound:ghost"), 1);
}

TEST(ActorTapTest, ShowChangesPartsAndTellsSetUpComponentsOnlyOnAChange) {
  SceneFixture f;
  RecordingInitial* init = nullptr;
  vh::Actor* actor = ActorBuilder({.name = "cat"})
                         .With<RecordingInitial>([&init](RecordingInitial& r) { init = &r; })
                         .Build(f.root);
  EXPECT_EQ(init->initials, 1);
  // The actor is already visible, so this call must not reach ActorShow.
  actor->Show(true);
  EXPECT_TRUE(init->shows.empty());
  actor->Show(false);
  // Hiding switches off the body part and the click area, so a hidden actor offers nothing to tap.
  EXPECT_FALSE(actor->BodyPart[0]->gameObject()->activeSelf());
  EXPECT_FALSE(actor->ClickArea->gameObject()->activeSelf());
  actor->Show(true);
  EXPECT_TRUE(actor->ClickArea->gameObject()->activeSelf());
  // Two entries for three Show calls: the first call changed nothing.
  EXPECT_EQ(init->shows, (std::vector<bool>{false, true}));
}

TEST(ActorTapTest, ThrowingListenerIsLoggedAndTheTapGoesOn) {
  SceneFixture f;
  vhtest::LogCapture log;
  // Throws on the first event of a tap, so a find and a click afterwards show that the exception
  // did not end the tap.
  f.scene->EventHandler().RegisterJsonEvent(GlobalEventName::ActorEventName_ActorPreClick,
                                            [](const std::any&) { throw std::runtime_error("listener broke"); });
  vh::Actor* key = ActorBuilder({.name = "lamp"}).Build(f.root);
  Tap(key);
  EXPECT_EQ(log.Count("listener broke"), 1);
  EXPECT_EQ(f.events.Count("EventName_ActorBeFound:lamp"), 1);
  EXPECT_EQ(f.events.Count("ActorEventName_ActorClick:lamp"), 1);
}

// Hears the animation message an actor sends to its components.
class AniListener : public engine::Component {
 public:
  std::vector<std::string> heard;
  bool ReceiveMessage(std::string_view name, const std::any& arg) override {
    if (name != "ActorPlayAni") return false;
    // The pointer form of any_cast gives null for another type instead of throwing. Only a
    // std::string is recorded; a payload of const char* would be accepted but leave no entry.
    if (const auto* text = std::any_cast<std::string>(&arg)) heard.push_back(*text);
    return true;
  }
};

TEST(ActorTapTest, PlayAniSetsTheTriggerAndTellsTheComponentsOnlyWithAnAnimator) {
  SceneFixture f;
  AniListener* listener = nullptr;
  vh::Actor* still = ActorBuilder({.name = "rock"}).With<AniListener>([&listener](AniListener& l) { listener = &l; }).Build(f.root);
  still->PlayAni(vh::ActorBase::ActorAniName::Special1);
  EXPECT_TRUE(listener->heard.empty());  // no animator: nothing happens

  AniListener* heard = nullptr;
  engine::Animator* animator = nullptr;
  vh::Actor* dancer = ActorBuilder({.name = "dancer"})
                          .With<engine::Animator>([&animator](engine::Animator& a) { animator = &a; })
                          .With<AniListener>([&heard](AniListener& l) { heard = &l; })
                          .Build(f.root);
  dancer->PlayAni(vh::ActorBase::ActorAniName::Special1);
  // No time is stepped between the two calls, and the second trigger must not clear the first:
  // both are still set below.
  dancer->PlayAni(vh::ActorBase::ActorAniName::Idle2);
  EXPECT_TRUE(animator->IsTriggerSet("Special1"));
  EXPECT_TRUE(animator->IsTriggerSet("Idle2"));
  EXPECT_EQ(heard->heard, (std::vector<std::string>{"Special1", "Idle2"}));
}

}  // namespace
