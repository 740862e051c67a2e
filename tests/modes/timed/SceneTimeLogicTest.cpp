/*
 * Exercises the timed mode through its clock, hints, urgent adverts, click guard, failed window
 * and pause menu. A test usually starts a scene with PlayTimed, moves past the countdown's start
 * with PastStart, sets up hints, network and advert script, and then clicks. Results are read from
 * the countdown window, the logic, the player and the recorded messages and adverts. The uses of
 * hints and urgent adverts are counted in the window and decide the moons, even when a use brings
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "modes/windows/SetupMenuWindowMini.h"
#include "scene/data/SceneData.h"
#include "tests/modes/timed/TimedFixture.h"
#include "tests/support/scene/HubRecorder.h"
#include "tests/support/scene/SelectorSwitchProbe.h"

namespace {

using timedtest::TimedFixture;
using vhtest::FakeAdvertiser;

// The scene is built by hand instead of through PlayTimed, because the record needs a found key
// before the scene starts to show that starting clears it.
TEST(SceneTimeLogicTest, TheCountdownOpensPausedShowsAtThreeSecondsAndRunsFromFour) {
  struct Case {
    int limit;
    const char* window;
  };
  // The sign of the limit picks the window, and a negative limit also leaves the extra-time label
  // empty.
  for (const Case& c : {Case{60, "TimeoutWindow"}, Case{-1, "NewTimeoutWindow"}}) {
    TimedFixture f;
    auto row = f.Row({}, c.limit);
    vh::SceneData* data = f.scene.Record(*row);
    data->SetSceneInfo(row);
    data->GetKey("key_a").SetBeFound(true);
    f.played = f.scene.Build<vh::SceneTimeLogic>({});
    f.scene.Start(f.played, row);
    auto* logic = f.played->GetComponent<vh::SceneTimeLogic>();
    vh::TimeoutWindow* window = logic->GetTimeoutWindow();
    ASSERT_NE(window, nullptr) << c.window;
    EXPECT_NE(f.Window(c.window), nullptr);
    EXPECT_EQ(data->GetFoundKeyCount(), 0) << "a timed scene starts with nothing found";
    EXPECT_TRUE(window->ShowHintButton());
    EXPECT_EQ(window->AdTimeText->text(), c.limit > 0 ? "+60s" : "");
    EXPECT_TRUE(window->HintImage->activeSelf());
    // The steps add up to 3.5 s, still before the start at four seconds, then 4.2 s, just past it,
    // and finally 5.2 s, when a positive limit must have lost time.
    f.scene.game.StepSeconds(3.5);
    EXPECT_EQ(window->Pause(), c.limit > 0) << "a negative limit is never paused: it never counts";
    f.scene.game.StepSeconds(0.7);
    EXPECT_FALSE(window->Pause());
    f.scene.game.StepSeconds(1.0);
    if (c.limit > 0) EXPECT_LT(window->SecondsLeft(), 60.0f);
    else EXPECT_FLOAT_EQ(window->AllLifeTime(), 0.0f) << "a negative limit never counts";
  }
}

TEST(SceneTimeLogicTest, WithoutHintsTheHintButtonHidesAndTheHudHintControlAlways) {
  TimedFixture f;
  f.PlayTimed({.hint = 0});
  EXPECT_FALSE(f.window->ShowHintButton());
  // A bare object stands for the HUD's hint control. It is handed over by the event, and the logic
  // switches it off.
  engine::GameObject* hudHint = engine::GameObject::CreateUI("HudHint", f.played->gameObject());
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_HintFindoutInitial, hudHint);
  EXPECT_FALSE(hudHint->activeSelf());
}

// Sixteen clicks are made in both cases. After a 10 s gap the first stamp still counts, the
// sixteenth click opens the window and the record is emptied. After 11 s the first stamp has
// dropped out, so 15 remain and nothing opens.
TEST(SceneTimeLogicTest, TheGuardKeepsStampsUpToTenSecondsAndOpensOnTheSixteenth) {
  struct Case {
    double gap;  // seconds between the first click and the other fifteen
    bool opened;
  };
  for (const Case& c : {Case{10.0, true}, Case{11.0, false}}) {
    TimedFixture f;
    // The actor "plain" is not a key, so tapping it finds nothing but still counts for the guard,
    // as ground clicks do.
    vh::SceneTimeLogic* logic = f.PlayTimed({}, 60, {.otherActors = {"plain"}});
    f.PastStart();
    f.GroundClick();
    // The gap passes in a single step, so no click or other stamp falls inside it.
    f.scene.game.Step(c.gap);
    for (int i = 0; i < 15; ++i) {
      if (i % 2) vhtest::Tap(f.ActorNamed("plain"));
      else f.GroundClick();
    }
    EXPECT_EQ(vhtest::ModePlay::Opened("FrequentlyClickWindow"), c.opened ? 1 : 0) << c.gap;
    EXPECT_EQ(logic->ClickRecordCount(), c.opened ? 0u : 15u);
    EXPECT_FALSE(f.window->Pause()) << "the guard does not pause";
    if (!c.opened) continue;
    const vh::WindowParams* params = vhtest::ModePlay::Last("FrequentlyClickWindow");
    EXPECT_EQ(*vh::ParamAt<int>(*params, 0), 5);
    EXPECT_NE(logic->FrequentlyClickWindow(), nullptr);
    // Calling the passed callback by hand plays the part of the window closing; the logic must
    // then forget its window.
    vh::ParamCallbackAt<vh::Action>(*params, 1)();
    EXPECT_EQ(logic->FrequentlyClickWindow(), nullptr);
  }
}

TEST(SceneTimeLogicTest, AHintMarksTheFirstActorNotFoundAfterItIsPaid) {
  struct Case {
    bool reachable;
    int stored;
    FakeAdvertiser::Script script;
    bool marked;
    std::vector<int> messages;
    std::vector<int> adverts;
  };
  // A stored hint pays even with an advert script that refuses. Without one, a given advert pays
  // and a refused one leads to message 1047. With no network the same message comes, but no advert
  // is requested at all.
  const std::vector<Case> cases{
      {true, 1, FakeAdvertiser::Script::Refuse, true, {}, {}},
      {true, 0, FakeAdvertiser::Script::Given, true, {}, {0}},
      {true, 0, FakeAdvertiser::Script::Refuse, false, {1047}, {0}},
      {false, 0, FakeAdvertiser::Script::Given, false, {1047}, {}},
  };
  for (const Case& c : cases) {
    TimedFixture f;
    vh::SceneTimeLogic* logic = f.PlayTimed();
    f.PastStart();
    f.SetReachable(c.reachable);
    f.SetStoredHints(c.stored);
    f.scene.advertiser.script = c.script;
    f.HintTap();
    // The use is counted whether or not the hint could be paid.
    EXPECT_EQ(f.window->UsedHint(), 1);
    EXPECT_EQ(f.MessageIds(), c.messages);
    EXPECT_EQ(f.scene.advertiser.requests, c.adverts);
    EXPECT_EQ(f.scene.follow->Count("usehint:1"), c.marked ? 1 : 0);
    ASSERT_EQ(logic->HintMarker() != nullptr, c.marked);
    EXPECT_FALSE(f.window->Pause()) << "the clock resumes after the payment";
    if (!c.marked) continue;
    EXPECT_EQ(logic->HintMarker()->UserData(), "key_a");
    vh::Actor* hinted = f.ActorNamed("key_a");
    EXPECT_EQ(hinted->transform()->GetSiblingIndex(), hinted->transform()->parent()->childCount() - 1)
        << "the hinted actor is drawn on top";
  }
}

// Two hints are stored and the first tap spends one, so one left proves the second tap was free.
// The marker belongs to key_a, which is why finding key_b must not remove it. The scene allows a
// single hint, so after the marker has gone the hint count is 0 and the button hides.
TEST(SceneTimeLogicTest, ASecondTapUnderTheMarkerPaysNothingAndTheFindRemovesIt) {
  TimedFixture f;
  vh::SceneTimeLogic* logic = f.PlayTimed({.mission = "3", .hint = 1});
  f.PastStart();
  f.SetStoredHints(2);
  f.HintTap();
  f.HintTap();
  EXPECT_EQ(f.scene.player.hintFindout, 1);
  EXPECT_EQ(f.window->UsedHint(), 2) << "both taps count for the moons";
  // The reference turns false when the marker is destroyed, which a raw pointer could not show.
  engine::Ref<vh::HintKeyEffect> marker(logic->HintMarker());
  ASSERT_TRUE(marker);
  vhtest::Tap(f.ActorNamed("key_b"));
  f.scene.game.Step();
  EXPECT_TRUE(marker) << "another find keeps the marker";
  vhtest::Tap(f.ActorNamed("key_a"));
  f.scene.game.Step();
  EXPECT_FALSE(marker);
  EXPECT_EQ(logic->HintCount(), 0);
  EXPECT_FALSE(f.window->ShowHintButton());
}

// Without key actors there is nothing to mark, and the logic finds this out before paying: the
// stored hint stays, no advert is requested and message 1091 tells the player. The tap still
// counts as a use.
TEST(SceneTimeLogicTest, AHintWithNothingToMarkIsNotPaid) {
  TimedFixture f;
  vh::SceneTimeLogic* logic = f.PlayTimed({}, 60, {.keyActors = {}});
  f.PastStart();
  f.SetStoredHints(1);
  f.HintTap();
  EXPECT_EQ(f.scene.player.hintFindout, 1);
  EXPECT_EQ(f.scene.advertiser.requests, std::vector<int>{});
  EXPECT_EQ(logic->HintMarker(), nullptr);
  EXPECT_EQ(f.window->UsedHint(), 1);
  EXPECT_EQ(f.MessageIds(), std::vector<int>{1091});
}

TEST(SceneTimeLogicTest, TheUrgentAdvertAddsItsSecondsOrTheNetworkGrantsThem) {
  struct Case {
    FakeAdvertiser::Script script;
    bool reachable;
    bool granted;
    std::vector<int> messages;
  };
  // An advert that is refused while the network is reachable still grants the seconds, whereas one
  // closed early gives none. A refusal without network gives none either and shows message 1047,
  // which leaves the clock paused.
  const std::vector<Case> cases{
      {FakeAdvertiser::Script::Given, true, true, {}},
      {FakeAdvertiser::Script::CloseOnly, true, false, {}},
      {FakeAdvertiser::Script::Refuse, true, true, {}},
      {FakeAdvertiser::Script::Refuse, false, false, {1047}},
  };
  for (const Case& c : cases) {
    TimedFixture f;
    f.PlayTimed({}, 20);
    f.PastStart();
    // Eleven seconds out of a limit of 20 bring the clock into its urgent state.
    f.scene.game.StepSeconds(11.0);
    ASSERT_TRUE(f.window->IsUrgent());
    // No game time is stepped between this reading and the last check, so the difference is just
    // the grant: 60 s or nothing. The added minute also ends the urgent state.
    const float left = f.window->SecondsLeft();
    f.scene.advertiser.script = c.script;
    f.SetReachable(c.reachable);
    vhtest::Click(f.window->AdButton.get());
    EXPECT_EQ(f.window->UsedUrgent(), 1);
    EXPECT_EQ(f.MessageIds(), c.messages);
    EXPECT_EQ(f.scene.follow->Count("watchad:2:1"), c.script == FakeAdvertiser::Script::Given ? 1 : 0);
    EXPECT_NEAR(f.window->SecondsLeft(), left + (c.granted ? 60.0f : 0.0f), 1e-3);
    EXPECT_EQ(f.window->IsUrgent(), !c.granted);
    EXPECT_EQ(f.window->Pause(), c.messages.size() == 1) << "the message box resumes when it closes";
  }
}

// The revive sets the clock back to the limit of 5 s and does not add the 60 s of the urgent
// advert. It does count as one urgent use, which alone still leaves three moons.
TEST(SceneTimeLogicTest, TheTimeOutOpensTheFailedWindowAndTheReviveRestartsFromTheFullLimit) {
  TimedFixture f;
  vh::SceneTimeLogic* logic = f.PlayTimed({}, 5);
  f.PastStart();
  f.scene.game.StepSeconds(5.5);
  ASSERT_NE(logic->GetFailedWindow(), nullptr);
  EXPECT_FALSE(f.window->IsUrgent());
  f.scene.advertiser.script = FakeAdvertiser::Script::Given;
  vhtest::Click(logic->GetFailedWindow()->AdvertisementButton.get());
  f.scene.game.Step();
  EXPECT_EQ(logic->GetFailedWindow(), nullptr);
  EXPECT_FLOAT_EQ(f.window->SecondsLeft(), 5.0f);
  EXPECT_EQ(f.window->UsedUrgent(), 1);
  EXPECT_EQ(logic->GetMoonLevel(), 3);
  f.scene.game.StepSeconds(1.0);
  EXPECT_LT(f.window->SecondsLeft(), 5.0f);
}

// Going back resumes the clock. Leaving keeps it paused, asks for one switch to the selector and
// opens no result window.
TEST(SceneTimeLogicTest, ThePauseMenuBacksToTheClockOrExitsToTheSelector) {
  for (bool exit : {false, true}) {
    TimedFixture f;
    vhtest::SelectorSwitchProbe selector;
    f.PlayTimed();
    f.PastStart();
    f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
    EXPECT_TRUE(f.window->Pause());
    auto* menu = f.WindowOf<vh::SetupMenuWindowMini>("SetupMenuWindowMini");
    ASSERT_NE(menu, nullptr);
    vhtest::Click(exit ? menu->ExitButton.get() : menu->BackButton.get());
    f.scene.game.Step();
    EXPECT_EQ(f.window->Pause(), exit);
    EXPECT_EQ(selector.switches.size(), exit ? 1u : 0u);
    EXPECT_EQ(vhtest::ModePlay::Opened("MoonAwardWindow"), 0);
  }
}

TEST(SceneTimeLogicTest, MoonsComeFromHintAndUrgentUses) {
  struct Case {
    int hintTaps;
    int urgentTaps;
    bool reachable;
    int moons;
  };
  // Hint and urgent uses are added together: up to one use keeps 3 moons, two give 2 and three
  // give 1. For example, two hint taps and one urgent tap make three uses, the same as three
  // urgent taps.
  for (const Case& c : {Case{0, 0, true, 3}, Case{1, 0, false, 3}, Case{1, 1, true, 2}, Case{2, 1, true, 1}, Case{0, 3, true, 1}}) {
    TimedFixture f;
    vh::SceneTimeLogic* logic = f.PlayTimed({}, 20);
    f.PastStart();
    f.scene.game.StepSeconds(11.0);
    f.SetReachable(c.reachable);
    // An advert closed early grants no seconds, so the clock stays urgent through repeated taps
    // and the cases differ just by their number of uses.
    f.scene.advertiser.script = FakeAdvertiser::Script::CloseOnly;
    for (int i = 0; i < c.hintTaps; ++i) f.HintTap();
    for (int i = 0; i < c.urgentTaps; ++i) vhtest::Click(f.window->AdButton.get());
    EXPECT_EQ(logic->GetMoonLevel(), c.moons) << c.hintTaps << "+" << c.urgentTaps;
  }
}

// One find completes this mission. The stored hint, the pause menu and the urgent advert are then
// tried in turn, and the unspent hint, the missing window and the empty advert list show that none
// of them acted.
TEST(SceneTimeLogicTest, AfterTheMissionTheButtonsDoNothing) {
  TimedFixture f;
  vh::SceneTimeLogic* logic = f.PlayTimed({.mission = "1"});
  f.PastStart();
  vhtest::Tap(f.ActorNamed("key_a"));
  EXPECT_TRUE(logic->DisableButton());
  EXPECT_TRUE(f.window->Pause());
  f.SetStoredHints(1);
  f.HintTap();
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  logic->GetTimeoutWindow()->Pause(true);
  vhtest::Click(f.window->AdButton.get());
  EXPECT_EQ(f.scene.player.hintFindout, 1);
  EXPECT_EQ(logic->HintMarker(), nullptr);
  EXPECT_EQ(f.Window("SetupMenuWindowMini"), nullptr);
  EXPECT_EQ(f.scene.advertiser.requests, std::vector<int>{});
}

}  // namespace
