/*
 * Checks services of the base scene logic: paying for a hint, deciding whether an award can be
 * given, the master award by play time, the time reported on leaving, and the hint button. Most
 * tests build a fresh fixture for each case, call the logic directly or through the event hub, and
 * compare what the fake player, the advertiser and the follow log recorded. Settings of the player
 * and the network are applied after Play. The network state is shared between tests and has to be
 * put back.
 */
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "platform/device/Application.h"
#include "platform/object/World.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/SceneHarness.h"
#include "tests/support/scene/ScriptedInterlude.h"

namespace {

using vh::GlobalEventName;
using vhtest::FakeAdvertiser;
using vhtest::SceneHarness;

struct ServicesFixture : SceneHarness {
  vh::Scene* scene = nullptr;
  vh::SceneLogicBase* logic = nullptr;
  std::shared_ptr<vh::SceneInfo> row;

  void Play(vhtest::RowSpec rowSpec = {}, vhtest::SceneSpec spec = {}) {
    scene = Build<vh::SceneLogicBase>(spec);
    logic = scene->GetComponent<vh::SceneLogicBase>();
    row = Row(rowSpec);
    Start(scene, row);
  }
};

TEST(LogicServicesTest, PlayAdWithHintSpendsAStoredHintElseAsksForARewardedAdvert) {
  struct Case {
    const char* name;
    int hints;
    FakeAdvertiser::Script advert;
    bool answer;
    int given;
    int hintsAfter;
    std::size_t adverts;
  };
  // An advert closed without reward still answers true although the callback never ran: the answer
  // does not say that the reward was given. Only the refused advert answers false.
  const Case cases[] = {
      {"2 stored hints", 2, FakeAdvertiser::Script::Refuse, true, 1, 1, 0},
      {"advert given", 0, FakeAdvertiser::Script::Given, true, 1, 0, 1},
      {"advert closed without reward", 0, FakeAdvertiser::Script::CloseOnly, true, 0, 0, 1},
      {"advert refused", 0, FakeAdvertiser::Script::Refuse, false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ServicesFixture f;
    f.Play();
    f.player.hintFindout = c.hints;
    f.advertiser.script = c.advert;
    int given = 0;
    EXPECT_EQ(f.logic->PlayAdWithHint(7, [&given] { ++given; }), c.answer) << c.name;
    EXPECT_EQ(given, c.given) << c.name;
    EXPECT_EQ(f.player.hintFindout, c.hintsAfter) << c.name;
    EXPECT_EQ(f.advertiser.requests.size(), c.adverts) << c.name;
    // Without a request the list is empty and its first element must not be read.
    if (c.adverts) {
      EXPECT_EQ(f.advertiser.requests[0], 0) << c.name;
    }
  }
}

TEST(LogicServicesTest, CanGiveAwardOnlineOrWithTickets) {
  struct Case {
    bool online;
    int tickets;
    bool infinite;
    bool answer;
  };
  // Being online, holding one ticket or having infinite tickets is each enough alone; only the
  // case with none of them is refused.
  for (Case c : {Case{true, 0, false, true}, Case{false, 1, false, true}, Case{false, 0, true, true}, Case{false, 0, false, false}}) {
    ServicesFixture f;
    f.Play();
    engine::Application::SetInternetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                          : engine::NetworkReachability::NotReachable);
    f.player.adTicket = c.tickets;
    f.player.infiniteAdTicket = c.infinite;
    EXPECT_EQ(f.logic->CanGiveAward(), c.answer) << c.online << c.tickets << c.infinite;
  }
  // Reachability is global and the last case leaves it offline, which later tests would inherit.
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(LogicServicesTest, Circle2AwardTakesTheFirstRowAboveThePlayTimeElseTheLast) {
  struct Case {
    int seconds;
    int doubleGold;
    std::string booking;
    int points;
  };
  // 30 s lies below 60 and takes the first row. 130 s is past 60 and 120 and takes the third; 500
  // s is past every row and falls back to the last, also the third. doubleGold 2 turns 10 gold
  // into 20 but leaves the master point at 1.
  const Case cases[] = {
      {30, 1, "gold:test1:10:1", 1},
      {130, 1, "gold:test1:45:1", 4},
      {500, 1, "gold:test1:45:1", 4},
      {30, 2, "gold:test1:20:1", 1},
  };
  for (const Case& c : cases) {
    ServicesFixture f;
    f.InstallTable(R"({"Circle2Award": {"1": {"Time": 60, "Gold": 10, "Master": 1},
                                        "2": {"Time": 120, "Gold": 20, "Master": 2},
                                        "3": {"Time": 180, "Gold": 30, "Master": 3}}})");
    f.Play();
    f.player.doubleGold = c.doubleGold;
    vhtest::LogCapture log;
    // factor 1.5: gold 30 x 1.5 = 45, master 3 x 1.5 = 4 (whole part)
    f.logic->ShowCircle2AwardWindow(c.seconds, c.seconds == 30 ? 1.0f : 1.5f);
    EXPECT_EQ(log.Count("SceneTime: " + std::to_string(c.seconds)), 1);
    EXPECT_EQ(f.player.bookings, std::vector<std::string>{c.booking}) << c.seconds;
    EXPECT_EQ(f.Record(*f.row)->masterPoint, c.points) << c.seconds;
  }
}

// No table is installed here, so the lookup finds no row; the call must log that and return
// without a booking.
TEST(LogicServicesTest, Circle2AwardWithoutItsSheetBooksNothing) {
  ServicesFixture f;
  f.Play();
  vhtest::LogCapture log;
  f.logic->ShowCircle2AwardWindow(30, 1.0f);
  EXPECT_TRUE(f.player.bookings.empty());
  EXPECT_EQ(log.Count("No Circle2Award row for the master award"), 1);
}

TEST(LogicServicesTest, TheLeaveReportsTheSecondsPlayedSinceTheBeginInterlude) {
  struct Case {
    const char* name;
    bool interludeFadesOut;
    std::string leave;
  };
  // The same 42 s pass in both cases, but the clock starts only when the interlude fades out.
  // Without the fade the leave reports 0.
  for (Case c : {Case{"played 42 s", true, "leave:1:42"}, Case{"left during the begin interlude", false, "leave:1:0"}}) {
    ServicesFixture f;
    f.WriteBundle("scenes_test1", {{"Intro", SceneHarness::InterludeJson("Intro")}});
    f.LoadBundle("scenes_test1");
    f.Play({}, {.beginInterlude = "Intro"});
    EXPECT_EQ(f.logic->GameStartTime(), 0);
    if (c.interludeFadesOut) f.scene->gameObject()->GetComponentInChildren<vhtest::ScriptedInterlude>(true)->FadeOut();
    f.game.StepSeconds(42.0, 0.5);
    // The leave has to be the last line of the follow log after the scene is released, destroyed
    // and stepped.
    f.scene->Release();
    engine::Destroy(f.scene->gameObject());
    f.game.Step();
    EXPECT_EQ(f.follow->lines.back(), c.leave) << c.name;
  }
}

TEST(LogicServicesTest, HintsComeFromTheRowAndTheHintButtonShowsOnlyWithThem) {
  for (int hint : {0, 3}) {
    ServicesFixture f;
    f.Play({.hint = hint});
    EXPECT_EQ(f.logic->HintCount(), hint);
    engine::GameObject* button = engine::GameObject::CreateUI("HintButton");
    // Starts in the state opposite to the expected one, so the event has to change it: with 0
    // hints the button begins active and must end inactive.
    button->SetActive(hint == 0);
    f.scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_HintFindoutInitial, button);
    EXPECT_EQ(button->activeSelf(), hint != 0);
  }
}

TEST(LogicServicesTest, PropRecordsAnswerBySixPropsOnly) {
  vh::SceneLogicBase::GamePropText text;
  // Radar reads the last of the six texts, 16. Index 6 is one past the end and -1 lies before the
  // start; both answer 0, and the sprite record answers null for 9.
  text.TextIds = {11, 12, 13, 14, 15, 16};
  EXPECT_EQ(text.Get(vh::SceneLogicBase::GamePropType::Radar), 16);
  EXPECT_EQ(text.Get(static_cast<vh::SceneLogicBase::GamePropType>(6)), 0);
  EXPECT_EQ(text.Get(static_cast<vh::SceneLogicBase::GamePropType>(-1)), 0);
  vh::SceneLogicBase::GamePropSprite sprites;
  EXPECT_EQ(sprites.Get(static_cast<vh::SceneLogicBase::GamePropType>(9)), nullptr);
}

}  // namespace
