/*
 * Checks what a click on the hint button costs the player and when the marker appears. Each test
 * sets the player's stored hints or the advertiser's script after Play, clicks through the event
 * hub, and then compares the stored hints, the advert requests, the follow log and the marker. The
 * marker points at a key actor not yet found and goes when that actor is found. An actor hidden by
 * night gets its marker only after the scene has been switched to day.
 */
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "platform/object/World.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/actor/ActorVisibleManager.h"
#include "scene/actor/ActorVisibleOnEvent.h"
#include "scene/effects/HintKeyEffect.h"
#include "tests/scene/logic/ClassicFixture.h"
#include "tests/support/scene/ActorBuilder.h"

namespace {

using classictest::ClassicFixture;
using vh::GlobalEventName;
using vhtest::FakeAdvertiser;

// Each case clicks twice on a fresh fixture. A stored hint is spent before an advert is asked for,
// and a click that cannot show a marker leaves the stored hints alone.
TEST(ClassicHintTest, AHintIsPaidOnlyWhenItCanBeShownAndAnAdvertIsReportedOnlyWhenItPaid) {
  struct Case {
    const char* name;
    int hints;
    FakeAdvertiser::Script advert;
    bool allFound;
    int hintsAfter;
    std::size_t adverts;
    int advertReports;
    bool marker;
    std::vector<int> toasts;
  };
  // For "advert refused" there is no stored hint, so one request goes out, nothing is reported as
  // watched or used, and toast 1047 opens. A closed or abandoned advert also gives no marker, but
  // opens no toast.
  const Case cases[] = {
      {"2 stored hints", 2, FakeAdvertiser::Script::Refuse, false, 1, 0, 0, true, {}},
      {"advert given", 0, FakeAdvertiser::Script::Given, false, 0, 1, 1, true, {}},
      {"advert closed before its reward", 0, FakeAdvertiser::Script::CloseOnly, false, 0, 1, 0, false, {}},
      {"advert abandoned", 0, FakeAdvertiser::Script::Abandon, false, 0, 1, 0, false, {}},
      {"advert refused", 0, FakeAdvertiser::Script::Refuse, false, 0, 1, 0, false, {1047}},
      {"nothing left to hint", 2, FakeAdvertiser::Script::Given, true, 2, 0, 0, false, {1091}},
  };
  for (const Case& c : cases) {
    ClassicFixture f;
    vh::SceneData& data = f.Earlier({.mission = "3", .totalStar = "3", .hint = 3});
    // With all three key actors found beforehand there is no target, so the two stored hints stay
    // at 2 and no advert is requested.
    if (c.allFound)
      for (const char* name : {"key_a", "key_b", "key_c"}) data.GetKey(name).SetBeFound(true);
    f.Play({});
    // The player's own stock, separate from the row's hint = 3 set through Earlier.
    f.player.hintFindout = c.hints;
    f.advertiser.script = c.advert;

    f.ClickHint();
    EXPECT_EQ(f.player.hintFindout, c.hintsAfter) << c.name;
    EXPECT_EQ(f.advertiser.requests.size(), c.adverts) << c.name;
    EXPECT_EQ(f.follow->Count("watchad:1:none"), c.advertReports) << c.name;
    EXPECT_EQ(f.follow->Count("usehint:1"), c.marker ? 1 : 0) << c.name;
    // ASSERT rather than EXPECT, because the next check reads through the marker. A failure here
    // ends the test, so the later cases do not run.
    ASSERT_EQ(f.logic->HintMarker() != nullptr, c.marker) << c.name;
    if (c.marker) {
      EXPECT_EQ(f.logic->HintMarker()->UserData(), "key_a") << c.name;
    }
    EXPECT_EQ(f.Toasts(), c.toasts) << c.name;
    EXPECT_FALSE(f.logic->HintPaymentUnderWay()) << c.name;

    // A second click costs nothing while the marker shows; otherwise the button answers again.
    f.ClickHint();
    // After a refused advert the second click brings the requests from 1 to 2. With the marker
    // showing, or with nothing left to find, the number stays as it was.
    const bool asksAgain = !c.marker && !c.allFound;
    EXPECT_EQ(f.advertiser.requests.size(), c.adverts + (asksAgain ? 1 : 0)) << c.name;
    EXPECT_EQ(f.player.hintFindout, c.hintsAfter) << c.name;
    EXPECT_EQ(f.follow->Count("usehint:1"), c.marker ? 1 : 0) << c.name;
  }
}

TEST(ClassicHintTest, AClickWhileTheAdvertPlaysCostsNothingAndTheLateRewardShowsTheMarker) {
  ClassicFixture f;
  f.Play({.mission = "3", .totalStar = "3"});
  // Hold keeps the callback in advertiser.held, so the test decides when the advert answers. Until
  // then the payment counts as under way and a second click adds no request.
  f.advertiser.script = FakeAdvertiser::Script::Hold;
  f.ClickHint();
  EXPECT_TRUE(f.logic->HintPaymentUnderWay());
  f.ClickHint();
  EXPECT_EQ(f.advertiser.requests.size(), 1u);
  using State = vh::AdvertisementManager::ShowAdCallbackState;
  // The reward arrives before the close, and both are delivered before the payment is checked as
  // finished.
  f.advertiser.held(State::Given, "", "");
  f.advertiser.held(State::Close, "", "");
  EXPECT_FALSE(f.logic->HintPaymentUnderWay());
  ASSERT_NE(f.logic->HintMarker(), nullptr);
  EXPECT_EQ(f.follow->Count("watchad:1:none"), 1);
}

TEST(ClassicHintTest, TheMarkerGoesWithTheFindOfItsActorAndTheButtonGoesWithTheLastHint) {
  // With 1 hint the find brings the count to 0 and the button is switched off; with 2 it leaves 1
  // and the button stays.
  for (int hints : {1, 2}) {
    ClassicFixture f;
    f.Play({.mission = "3", .totalStar = "3", .hint = hints});
    f.player.hintFindout = 5;
    f.ClickHint();
    // A raw pointer would stay non-null after the marker is destroyed; the Ref turns false, which
    // the checks after each find rely on.
    engine::Ref<vh::HintKeyEffect> marker(f.logic->HintMarker());
    ASSERT_TRUE(marker);
    f.Find("key_b");  // another actor: the marker stays
    EXPECT_TRUE(marker);
    f.Find("key_a");
    EXPECT_FALSE(marker);
    EXPECT_EQ(f.logic->HintMarker(), nullptr);
    EXPECT_EQ(f.logic->HintCount(), hints - 1);
    EXPECT_EQ(f.hintButton->activeSelf(), hints - 1 != 0) << hints;
  }
}

TEST(ClassicHintTest, AnActorHiddenByNightSwitchesTheSceneBeforeItsMarkerShows) {
  ClassicFixture f;
  vh::SceneData& data = f.Earlier({.mission = "3", .totalStar = "3"});
  data.GetKey("key_b").SetBeFound(true);
  data.GetKey("key_c").SetBeFound(true);
  // Only key_b and key_c come from the scene spec, both already found. key_a is built by hand
  // below, which makes it the one actor left to hint.
  f.Play({}, {.keyActors = {"key_b", "key_c"}});
  // key_a: shown by day only, and behind a condition of its own that is hidden.
  vhtest::ActorBuilder({.name = "key_a"})
      .With<vh::ActorVisibleManager>()
      .With<vh::ActorVisibleDayNight>([](vh::ActorVisibleDayNight& v) {
        v.Day = true;
        v.ActorVisibleManager = v.GetComponent<vh::ActorVisibleManager>();
      })
      .With<vh::ActorVisibleOnEvent>([](vh::ActorVisibleOnEvent& v) {
        v.CurrentVisible = false;
        v.ActorVisibleManager = v.GetComponent<vh::ActorVisibleManager>();
      })
      .Build(f.scene->ActorsNode.get());
  vh::Actor* keyA = f.ActorNamed(f.scene, "key_a");
  ASSERT_NE(keyA, nullptr);
  f.scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_InitialDayNight, false);
  ASSERT_FALSE(keyA->Show());
  std::vector<vh::Action> switches;
  // Stores the action sent with the switch request instead of running it, so the switch stays
  // pending until the test finishes it. The pointer form of any_cast gives null for data of
  // another type, which is then ignored.
  f.scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_TouchSwitchDayNight,
                                            vh::EventCallback::OnEventResponseHandler([&switches](const std::any& data) {
                                              if (const auto* done = std::any_cast<vh::Action>(&data)) switches.push_back(*done);
                                            }));
  f.player.hintFindout = 1;

  f.ClickHint();
  ASSERT_EQ(switches.size(), 1u);
  EXPECT_EQ(f.logic->HintMarker(), nullptr);
  auto* onEvent = keyA->GetComponent<vh::ActorVisibleOnEvent>();
  EXPECT_TRUE(onEvent->Show());  // the other hidden condition is simply shown
  // The scene turns to day first and the stored action runs after it; the marker is expected only
  // once that action has been called.
  f.scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_DoSwitchDayNight, true);
  switches[0]();
  ASSERT_NE(f.logic->HintMarker(), nullptr);
  EXPECT_EQ(f.logic->HintMarker()->UserData(), "key_a");
  EXPECT_TRUE(keyA->Show());
}

}  // namespace
