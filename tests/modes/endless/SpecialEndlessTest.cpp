/*
 * Plays a special endless scene through the shared run fixture and checks what a tap does to the
 * clock, the find counter, the popups and the game events. A test seeds the random generator,
 * builds the scene with a time limit, a total and the seconds a correct tap earns, steps past the
 * start, and then taps actors by name. The clock is read just before a tap, so a check compares
 * differences and does not depend on how long the start took.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "platform/math/Random.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ClickArea.h"
#include "scene/root/Scene.h"
#include "tests/modes/endless/EndlessRun.h"
#include "tests/support/LogCapture.h"

namespace {

using endlesstest::RunSpec;
using endlesstest::SpecialScene;

TEST(SpecialEndlessTest, TheHudCountsFindsOfTheTotalAndAFindAddsTheTemplatesSeconds) {
  struct Case {
    int correct;
    int added;
    std::vector<std::string> popups;
  };
  // With 2 seconds per find the clock gains 2 and the popup reads "2". With 0 the clock stays put
  // and no popup may appear, not even a "0".
  for (const Case& c : {Case{2, 2, {"2"}}, Case{0, 0, {}}}) {
    engine::Random::InitState(5);
    SpecialScene f({.limitedTime = 60}, "10", c.correct);
    ASSERT_NE(f.Hud(), nullptr);
    f.PastStart();
    EXPECT_EQ(f.Hud()->FoundActorCountText->text(), "0/10");
    EXPECT_EQ(f.Targets().size(), 2u);
    int shown = 0;
    // Counts the active entries among the first five children of the list, so hidden ones are not
    // taken for shown moons.
    for (int i = 0; i < 5; ++i) shown += f.Hud()->MoonList->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    const int before = f.Clock()->ShowTime();
    f.Tap(f.KeyActor(true));
    EXPECT_EQ(f.Clock()->ShowTime(), before + c.added) << c.correct;
    EXPECT_EQ(f.Popups(), c.popups) << c.correct;
    EXPECT_EQ(f.Hud()->FoundActorCountText->text(), "1/10");
  }
}

TEST(SpecialEndlessTest, AWrongTapCostsTheTemplatesSecondsOnlyInATimedScene) {
  // A limit of -1 stands for an untimed scene: there the wrong tap must neither show a popup nor
  // switch off the actor's click area.
  for (int limit : {60, -1}) {
    engine::Random::InitState(5);
    SpecialScene f({.limitedTime = limit}, "10", 1);
    f.PastStart();
    const std::string wrong = f.KeyActor(false);
    ASSERT_FALSE(wrong.empty());
    const int before = f.Clock()->ShowTime();
    f.Tap(wrong);
    vh::Actor* tapped = f.Slot(wrong);
    if (limit > 0) {
      EXPECT_EQ(f.Clock()->ShowTime(), before - 7);
      EXPECT_EQ(f.Popups(), (std::vector<std::string>{"-7"}));
      EXPECT_FALSE(tapped->ClickArea->gameObject()->activeSelf());
    } else {
      EXPECT_TRUE(f.Popups().empty());
      EXPECT_TRUE(tapped->ClickArea->gameObject()->activeSelf()) << "an untimed scene locks nothing";
    }
  }
}

TEST(SpecialEndlessTest, TheCompletingFindEndsTheMissionAtOnceAndNothingChangesAfterIt) {
  engine::Random::InitState(5);
  SpecialScene f({.limitedTime = 60}, "3", 1);
  int foundOut = 0;
  int completed = 0;
  f.played->EventHandler().RegisterJsonEvent(vh::GlobalEventName::ActorEventName_FoundOut, [&](const std::any&) { ++foundOut; });
  f.played->EventHandler().RegisterJsonEvent(vh::GlobalEventName::ActorEventName_FoundOutAndMissionCompleted,
                                             [&](const std::any&) { ++completed; });
  f.PastStart();
  // Finds two of the three targets. The key name can be empty for a moment, so a round may pass
  // without a tap, and the limit of five rounds keeps a failing scene from looping forever.
  for (int round = 0; round < 5 && f.logic->FoundLast() < 2; ++round) {
    if (const std::string key = f.KeyActor(true); !key.empty()) f.Tap(key);
    f.scene.game.StepSeconds(2.0);
  }
  ASSERT_EQ(f.logic->FoundLast(), 2);
  EXPECT_EQ(foundOut, 2);
  const std::string last = f.KeyActor(true);
  ASSERT_FALSE(last.empty());
  const int before = f.Clock()->ShowTime();
  f.Tap(last);
  EXPECT_EQ(completed, 1) << "before the effect has played";
  // The completing tap raises the found event at once, taking it from 2 to 3, and the half second
  // stepped below raises it once more.
  EXPECT_EQ(foundOut, 3);
  EXPECT_TRUE(f.Clock()->Pause());
  EXPECT_EQ(f.Clock()->ShowTime(), before) << "the completing find adds no time";
  EXPECT_EQ(f.Hud()->FoundActorCountText->text(), "3/3");
  f.scene.game.StepSeconds(0.5);
  EXPECT_EQ(foundOut, 4) << "and again when its effect has played";
  // Later finds and wrong taps count nothing and leave the clock stopped.
  f.scene.game.StepSeconds(1.5);
  for (const char* actor : {"fox", "owl", "frog"}) f.Tap(actor);
  EXPECT_EQ(f.logic->FoundLast(), 3);
  EXPECT_TRUE(f.Clock()->Pause());
  EXPECT_EQ(f.Clock()->ShowTime(), before);
}

TEST(SpecialEndlessTest, TheTimeOutOpensTheFailureWindowWithoutARevive) {
  vhtest::LogCapture log;
  engine::Random::InitState(5);
  SpecialScene f({.limitedTime = 5}, "10", 1);
  f.PastStart();
  // The step of 5.5 s outlasts the limit of 5 s.
  f.scene.game.StepSeconds(5.5);
  EXPECT_TRUE(log.Contains("Timed scene timed out: 214"));
  ASSERT_NE(f.logic->GetFailedWindow(), nullptr);
}

}  // namespace
