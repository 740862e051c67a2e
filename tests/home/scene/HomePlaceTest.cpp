/*
 * Takes a furniture place through its life: offer, paid repair, countdown, collect, choice of a
 * variant and later changes. Its state lives in two values of the mark data. uintVal2 is the start
 * time while repairing and 1 once collected, and uintVal1 is the chosen variant. No mark data
 * means not repaired. Each step opens the window for the next one, so the tests tap through
 * windows by name and compare the record, events and currency. Reloads between steps prove that
 * the record alone is enough to restore the place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "core/switch/ServiceProvider.h"
#include "home/floating/HomePressTipsWindow.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeMark.h"
#include "home/scene/HomeMarkLockWindow.h"
#include "home/scene/HomeMarkTimerWindow.h"
#include "home/scene/HomeRepairBuyCDWindow.h"
#include "home/scene/HomeSelectItemWindow.h"
#include "home/scene/IHomeMainBars.h"
#include "home/tips/HomeTipsWindow.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "tests/support/home/HomeTemplate.h"
#include "tests/support/home/HomeWorld.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/MsgBox.h"

namespace {

using namespace vhtest::home;
using State = vh::HomeMarkPlace::MarkLockState;
using vhtest::HomeWorld;

// Both kinds of event go into one list, so a test checks their order as well as their number.
struct MarkRecorder final : vh::FollowBase {
  std::vector<std::string> events;
  void OnMarkRepair(std::string_view mark) override { events.push_back("repair " + std::string(mark)); }
  void OnMarkChangePattern(std::string_view mark) override { events.push_back("pattern " + std::string(mark)); }
};

// Counts the calls. The bars move out when a choice opens and back in when it closes, so equal
// counts mean that they are back.
struct Bars final : vh::IHomeMainBars {
  int out = 0;
  int in = 0;
  void MoveOut() override { ++out; }
  void MoveIn() override { ++in; }
};

// An unlocked block whose places repair in 61 s.
Json OneBlockHome(std::vector<Json> places) { return Scene({Block("A", {{"RequireLevel", -1}, {"UnlockTime", 61}}, places)}); }

// Holds a world in which block A is already unlocked, plus listeners for mark events and main
// bars. Each test adds its mark data and then builds the home itself, because the places read the
// record at load.
class HomePlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.record().NewBlockData("A");
    world.selection().players().follow().RegisterFollow(recorder);
    // The provider hands out a pointer to the fixture's member and doesn't own it.
    vh::ServiceProvider<vh::IHomeMainBars>::Install([this] { return static_cast<vh::IHomeMainBars*>(&bars); });
  }
  // Has to run before the fixture's members are destroyed, or the provider would keep a pointer to
  // dead bars.
  void TearDown() override { vh::ServiceProvider<vh::IHomeMainBars>::Uninstall(); }

  // Null until the repair of the mark is paid. Block A itself has its record from SetUp.
  vh::HomeMarkData* Data(const std::string& mark) { return world.record().homeBlockMap.at("A").GetMarkData(mark); }
  engine::GameObject* Open(const char* window) { return world.Window(window); }
  // Gives "none" without a countdown window, so a missing timer shows up as a wrong text and not
  // as a crash. It reads a single window, so use it with one running repair.
  std::string TimerText() {
    engine::GameObject* timer = Open(vh::HomeMarkTimerWindow::kWindowName);
    return timer ? timer->GetComponent<vh::HomeMarkTimerWindow>()->TimeText->text() : "none";
  }
  void TapMark(const std::string& name) { world.Tap(world.Mark(name)->gameObject()); }
  // The path starts at the window's own object, and the window must be open.
  void Tap(const char* window, const std::string& path) { world.Tap(vhtest::SelectionWorld::Child(Open(window), path)); }
  // Equal press and current positions describe a finger that hasn't moved, so the press itself
  // doesn't look like a drag.
  engine::PointerEventData Pointer() {
    engine::PointerEventData data;
    data.position = {540, 960};
    data.pressPosition = {540, 960};
    return data;
  }

  HomeWorld world;
  std::shared_ptr<MarkRecorder> recorder = std::make_shared<MarkRecorder>();
  Bars bars;
};

TEST(HomeMarkTimerWindowTest, CountdownTextsAndDiamondPrices) {
  struct Text {
    std::uint32_t left;
    const char* text;
  };
  // Minutes are not carried into hours: 4500 seconds are 75:00, not 01:15:00.
  for (const Text& t : {Text{61, "01:01"}, Text{4500, "75:00"}, Text{59, "00:59"}, Text{0, "00:00"}, Text{600, "10:00"}})
    EXPECT_EQ(vh::HomeMarkTimerWindow::FormatLeft(t.left), t.text) << t.left;
  struct Price {
    int remaining;
    float rate;
    int price;
  };
  // The price is seconds times rate, rounded to the nearest whole number and at least 1. 38 * 0.04
  // = 1.52 gives 2, 37 * 0.04 = 1.48 gives 1, and 0 seconds still cost 1.
  for (const Price& p : {Price{10, 0.04f, 1}, Price{100, 0.05f, 5}, Price{0, 0.04f, 1}, Price{60, 0.04f, 2}, Price{38, 0.04f, 2},
                         Price{37, 0.04f, 1}})
    EXPECT_EQ(vh::HomeRepairBuyCDWindow::Price(p.remaining, p.rate), p.price) << p.remaining << " at " << p.rate;
}

TEST_F(HomePlaceTest, TheWholeRoadSurvivesAReloadAfterEachStep) {
  world.record().gold = 30;
  world.record().diamond = 10;
  world.Build(OneBlockHome({Place("Sofa", {2001, 2002, 2003}, 50)}));
  // An unrepaired place shows no variant at all.
  EXPECT_EQ(world.Mark("Sofa")->ShownItemId(), vh::kNoItemShown);

  // Offer, then too little gold: the offer stays and says 1031.
  TapMark("Sofa");
  ASSERT_NE(Open(vh::HomeMarkLockWindow::kWindowName), nullptr);
  EXPECT_EQ(Open(vh::HomeMarkLockWindow::kWindowName)->GetComponent<vh::HomeMarkLockWindow>()->GoldText->text(), "50");
  Tap(vh::HomeMarkLockWindow::kWindowName, "Panel/Button");
  ASSERT_NE(Open(vh::MsgBox::kWindowName), nullptr);
  EXPECT_EQ(Open(vh::MsgBox::kWindowName)->GetComponent<vh::MsgBox>()->MsgText->TextId(), 1031);
  EXPECT_NE(Open(vh::HomeMarkLockWindow::kWindowName), nullptr);
  EXPECT_EQ(world.record().gold, 30u);
  EXPECT_EQ(Data("Sofa"), nullptr);

  // Paid: the record holds the start, the countdown runs with 61 s.
  world.record().gold = 80;
  const std::int64_t start = world.Now();
  Tap(vh::HomeMarkLockWindow::kWindowName, "Panel/Button");
  EXPECT_EQ(world.record().gold, 30u);
  EXPECT_EQ(recorder->events, std::vector<std::string>{"repair Sofa"});
  ASSERT_NE(Data("Sofa"), nullptr);
  EXPECT_EQ(Data("Sofa")->uintVal2, static_cast<std::uint32_t>(start));
  EXPECT_EQ(Open(vh::HomeMarkLockWindow::kWindowName), nullptr);
  // Puts the clock back to the moment of payment, so that the reload finds the full 61 seconds
  // whatever time the taps took.
  world.SetNow(start);
  world.Reload();
  EXPECT_EQ(TimerText(), "01:01");
  EXPECT_EQ(world.Mark("Sofa")->GetMarkState(), State::Unlocking);

  // The text changes once per second.
  world.Step(0.5);
  EXPECT_EQ(TimerText(), "01:01");
  // 0.5 and 0.6 seconds make 1.1, which crosses the first full second.
  world.Step(0.6);
  EXPECT_EQ(TimerText(), "01:00");

  // Diamond finish: 60 s left at 0.04 a second costs 2.
  world.Tap(Open(vh::HomeMarkTimerWindow::kWindowName)->FindChild("Button"));
  ASSERT_NE(Open(vh::HomeRepairBuyCDWindow::kWindowName), nullptr);
  EXPECT_EQ(Open(vh::HomeRepairBuyCDWindow::kWindowName)->GetComponent<vh::HomeRepairBuyCDWindow>()->DiamondText->text(), "2");
  Tap(vh::HomeRepairBuyCDWindow::kWindowName, "Panel/Ok");
  EXPECT_EQ(world.record().diamond, 8u);
  EXPECT_EQ(Open(vh::HomeMarkTimerWindow::kWindowName), nullptr);
  EXPECT_EQ(world.CountWindows(vh::HomeRepairCompleteWindow::kWindowName), 1);
  // Unlocked means that the repair is over but not collected; Custom comes after the collect.
  EXPECT_EQ(world.Mark("Sofa")->GetMarkState(), State::Unlocked);

  // After a reload the paid place still waits to be collected, without a countdown.
  world.Reload();
  EXPECT_EQ(Open(vh::HomeMarkTimerWindow::kWindowName), nullptr);
  EXPECT_EQ(world.CountWindows(vh::HomeRepairCompleteWindow::kWindowName), 1);
  // The finish was saved with the payment, so the reload neither restarts the countdown nor
  // charges again.
  EXPECT_EQ(world.record().diamond, 8u);
  const int before = world.manager().CurrCount();

  // Collect: the first variant and the first choice without Cancel.
  Tap(vh::HomeRepairCompleteWindow::kWindowName, "CompleteButton");
  // The 1 replaces the start time, and the first variant is saved at once. The place thus has a
  // valid variant even before the choice is confirmed.
  EXPECT_EQ(Data("Sofa")->uintVal2, 1u);
  EXPECT_EQ(Data("Sofa")->uintVal1, 2001u);
  EXPECT_EQ(world.manager().CurrCount(), before + 1);
  engine::GameObject* choice = Open(vh::HomeSelectItemWindow::kWindowName);
  ASSERT_NE(choice, nullptr);
  // The first choice can't be cancelled, because there is no earlier picture to return to.
  EXPECT_FALSE(vhtest::SelectionWorld::Child(choice, "Panel/Cancel")->activeSelf());
  EXPECT_EQ(bars.out, 1);
  auto* window = choice->GetComponent<vh::HomeSelectItemWindow>();
  ASSERT_EQ(window->Items().size(), 3u);
  world.Tap(window->Items()[1]->gameObject());
  // A tap on an entry changes the picture in the scene as a preview. The new variant goes into the
  // record with Ok.
  EXPECT_EQ(world.Mark("Sofa")->ShownItemId(), 2002u);
  Tap(vh::HomeSelectItemWindow::kWindowName, "Panel/Ok");
  EXPECT_EQ(Data("Sofa")->uintVal1, 2002u);
  EXPECT_EQ(bars.in, 1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"repair Sofa", "pattern Sofa"}));

  world.Reload();
  EXPECT_EQ(world.Mark("Sofa")->GetMarkState(), State::Custom);
  EXPECT_EQ(world.Mark("Sofa")->ShownItemId(), 2002u);
  EXPECT_TRUE(world.Mark("Sofa")->HoldEnabled());
  // The block has one place and it is collected, so the home counts 1 of 1.
  EXPECT_EQ(world.manager().CurrCount(), 1);
  EXPECT_EQ(world.manager().CurrMaxCount(), 1);
}

TEST_F(HomePlaceTest, ALaterChoiceOpensAfterAFullHoldAndCancelOrBackKeepThePicture) {
  vh::HomeMarkData* sofa = world.record().homeBlockMap.at("A").NewMarkData("Sofa");
  sofa->uintVal1 = 2002;
  // Collected earlier with the second variant, so the choice now opens by a hold and has a picture
  // to go back to.
  sofa->uintVal2 = 1;
  world.Build(OneBlockHome({Place("Sofa", {2001, 2002, 2003}, 50)}));
  // The handlers are called directly, which lets the test decide how long the press lasts.
  auto* binding = vh::DynamicEventGameObject::Get(world.Mark("Sofa")->gameObject());

  // Released early, or dragged: nothing opens.
  engine::PointerEventData data = Pointer();
  binding->MouseDown.Invoke(data);
  EXPECT_NE(Open(vh::HomePressTipsWindow::kWindowName), nullptr);
  world.Step(1.0);
  binding->MouseUp.Invoke(data);
  // Together with the second before the release this makes 1.5 seconds, longer than the hold
  // needs. The release must therefore have ended the hold.
  world.Step(0.5);
  EXPECT_EQ(Open(vh::HomeSelectItemWindow::kWindowName), nullptr);
  binding->MouseDown.Invoke(data);
  world.Step(0.5);
  // Starting a drag ends the hold as well: 0.5 and 1.0 seconds pass in all and nothing opens.
  binding->BeginDrag.Invoke(data);
  world.Step(1.0);
  EXPECT_EQ(Open(vh::HomeSelectItemWindow::kWindowName), nullptr);

  // Held through: the choice opens with Cancel; Cancel restores the picture and saves nothing.
  binding->MouseDown.Invoke(data);
  // A hold of 1.2 seconds is long enough.
  world.Step(1.2);
  engine::GameObject* choice = Open(vh::HomeSelectItemWindow::kWindowName);
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(vhtest::SelectionWorld::Child(choice, "Panel/Cancel")->activeSelf());
  auto* window = choice->GetComponent<vh::HomeSelectItemWindow>();
  world.Tap(window->Items()[2]->gameObject());
  EXPECT_EQ(world.Mark("Sofa")->ShownItemId(), 2003u);
  Tap(vh::HomeSelectItemWindow::kWindowName, "Panel/Cancel");
  EXPECT_EQ(world.Mark("Sofa")->ShownItemId(), 2002u);
  // The preview of 2003 never reached the record, so Cancel has only the picture to restore.
  EXPECT_EQ(sofa->uintVal1, 2002u);
  EXPECT_TRUE(recorder->events.empty());

  // The back key answers as Cancel too, and the bars come back.
  binding->MouseDown.Invoke(data);
  world.Step(1.2);
  choice = Open(vh::HomeSelectItemWindow::kWindowName);
  ASSERT_NE(choice, nullptr);
  // Previews 2001 first, so that the back key has something to undo.
  world.Tap(choice->GetComponent<vh::HomeSelectItemWindow>()->Items()[0]->gameObject());
  world.selection().BackKey();
  EXPECT_EQ(Open(vh::HomeSelectItemWindow::kWindowName), nullptr);
  EXPECT_EQ(world.Mark("Sofa")->ShownItemId(), 2002u);
  EXPECT_EQ(sofa->uintVal1, 2002u);
  EXPECT_TRUE(recorder->events.empty());
  // Two choices were opened and closed. The holds that were broken off moved no bars.
  EXPECT_EQ(bars.out, 2);
  EXPECT_EQ(bars.in, 2);
}

TEST_F(HomePlaceTest, TheBackKeyInTheFirstChoiceAnswersOk) {
  vh::HomeMarkData* sofa = world.record().homeBlockMap.at("A").NewMarkData("Sofa");
  // Begun 100 seconds ago with a repair time of 61, so the place loads ready to collect.
  sofa->uintVal2 = static_cast<std::uint32_t>(world.Now() - 100);
  world.Build(OneBlockHome({Place("Sofa", {2001, 2002}, 50)}));
  Tap(vh::HomeRepairCompleteWindow::kWindowName, "CompleteButton");
  ASSERT_NE(Open(vh::HomeSelectItemWindow::kWindowName), nullptr);
  world.selection().BackKey();
  EXPECT_EQ(Open(vh::HomeSelectItemWindow::kWindowName), nullptr);
  // Without a Cancel the back key has to confirm. The first variant is kept and the event is
  // raised as with Ok.
  EXPECT_EQ(sofa->uintVal1, 2001u);
  EXPECT_EQ(recorder->events, std::vector<std::string>{"pattern Sofa"});
  EXPECT_EQ(bars.in, 1);
}

TEST_F(HomePlaceTest, ACountdownThatEndsByItselfChargesNothingAndShowsOneCollectButton) {
  world.record().diamond = 10;
  const std::int64_t start = world.Now();
  world.record().homeBlockMap.at("A").NewMarkData("Sofa")->uintVal2 = static_cast<std::uint32_t>(start);
  world.Build(OneBlockHome({Place("Sofa", {2001}, 50)}));
  // Leaves the diamond offer open while the countdown runs out beneath it.
  world.Tap(Open(vh::HomeMarkTimerWindow::kWindowName)->FindChild("Button"));
  ASSERT_NE(Open(vh::HomeRepairBuyCDWindow::kWindowName), nullptr);

  world.SetNow(start + 61);
  // The countdown looks at the clock about once a second, so 1.1 seconds make sure that it sees
  // the end.
  world.Step(1.1);
  EXPECT_EQ(Open(vh::HomeMarkTimerWindow::kWindowName), nullptr);
  EXPECT_EQ(world.CountWindows(vh::HomeRepairCompleteWindow::kWindowName), 1);
  // Ok on the outdated offer just closes it. It takes no diamonds and adds no second collect
  // button.
  Tap(vh::HomeRepairBuyCDWindow::kWindowName, "Panel/Ok");
  EXPECT_EQ(world.record().diamond, 10u);
  EXPECT_EQ(Open(vh::HomeRepairBuyCDWindow::kWindowName), nullptr);
  EXPECT_EQ(world.CountWindows(vh::HomeRepairCompleteWindow::kWindowName), 1);
  // The original start is still there, since the repair ended by time and not by payment.
  EXPECT_EQ(Data("Sofa")->uintVal2, static_cast<std::uint32_t>(start));
}

TEST_F(HomePlaceTest, TooFewDiamondsKeepTheOfferOpen) {
  // 61 seconds at 0.04 are 2.44, so the price is 2 and one diamond is too few.
  world.record().diamond = 1;
  world.record().homeBlockMap.at("A").NewMarkData("Sofa")->uintVal2 = static_cast<std::uint32_t>(world.Now());
  world.Build(OneBlockHome({Place("Sofa", {2001}, 50)}));
  world.Tap(Open(vh::HomeMarkTimerWindow::kWindowName)->FindChild("Button"));
  Tap(vh::HomeRepairBuyCDWindow::kWindowName, "Panel/Ok");
  EXPECT_EQ(Open(vh::MsgBox::kWindowName)->GetComponent<vh::MsgBox>()->MsgText->TextId(), 1426);
  EXPECT_NE(Open(vh::HomeRepairBuyCDWindow::kWindowName), nullptr);
  EXPECT_NE(Open(vh::HomeMarkTimerWindow::kWindowName), nullptr);
  EXPECT_EQ(world.record().diamond, 1u);
}

TEST_F(HomePlaceTest, TheLimitGatesNewRepairsOnlyAndATipSaysIt) {
  world.record().gold = 1000;
  const auto now = static_cast<std::uint32_t>(world.Now());
  // Written straight into the record, which gets around the limit that a tap would meet.
  for (const char* name : {"P1", "P2", "P3"}) world.record().homeBlockMap.at("A").NewMarkData(name)->uintVal2 = now;
  world.Build(OneBlockHome({Place("P1", {2001}, 5, -300), Place("P2", {2001}, 5, -150), Place("P3", {2001}, 5, 0),
                            Place("P4", {2001}, 5, 150)}));
  // Three repairs resumed over a limit of 2 all count down.
  EXPECT_EQ(world.CountWindows(vh::HomeMarkTimerWindow::kWindowName), 3);
  // The count is shared by all countdown windows and not kept per home. The release below has to
  // bring it back to 0, or the next home would start with places already taken.
  EXPECT_EQ(vh::HomeMarkTimerWindow::HomeMarkTimerCount(), 3);
  // With 1000 gold the price of 5 is no obstacle, so the limit alone refuses the repair. The tip
  // carries the limit of 2 as its parameter.
  TapMark("P4");
  EXPECT_EQ(Open(vh::HomeMarkLockWindow::kWindowName), nullptr);
  engine::GameObject* tip = Open(vh::HomeTipsWindow::kWindowName);
  ASSERT_NE(tip, nullptr);
  auto* text = tip->GetComponent<vh::HomeTipsWindow>()->Text.get();
  EXPECT_EQ(text->TextId(), 1320);
  EXPECT_EQ(text->Params(), std::vector<std::string>{"2"});
  world.Release();
  EXPECT_EQ(vh::HomeMarkTimerWindow::HomeMarkTimerCount(), 0);
}

TEST_F(HomePlaceTest, AStartAheadOfTheClockKeepsTheCountdownFull) {
  const std::int64_t now = world.Now();
  // A start one hour ahead makes the elapsed time negative. It has to count as zero: unsigned
  // arithmetic would wrap to a huge value and end the repair at once.
  world.record().homeBlockMap.at("A").NewMarkData("Sofa")->uintVal2 = static_cast<std::uint32_t>(now + 3600);
  world.Build(OneBlockHome({Place("Sofa", {2001}, 50)}));
  world.Step(2.0);
  // Two seconds have passed, yet the full 61 remain, because the clock is still behind the start.
  EXPECT_EQ(TimerText(), "01:01");
  EXPECT_EQ(world.Mark("Sofa")->GetMarkState(), State::Unlocking);
  EXPECT_EQ(world.CountWindows(vh::HomeRepairCompleteWindow::kWindowName), 0);
}

TEST_F(HomePlaceTest, ASavedVariantOutsideTheListBecomesTheFirstAndIsSaved) {
  vh::HomeMarkData* sofa = world.record().homeBlockMap.at("A").NewMarkData("Sofa");
  // 9999 is not among the variants of the place. The load picks the first one, 2001, and writes it
  // back, so the record is valid from then on.
  sofa->uintVal1 = 9999;
  sofa->uintVal2 = 1;
  world.Build(OneBlockHome({Place("Sofa", {2001, 2002}, 50)}));
  EXPECT_EQ(sofa->uintVal1, 2001u);
  EXPECT_EQ(world.Mark("Sofa")->ShownItemId(), 2001u);
  EXPECT_TRUE(world.log().Contains("Invalid item id:9999 mark:Sofa"));
}

TEST_F(HomePlaceTest, TapsOnLockedAndPlainMarks) {
  world.record().level = 1;
  Json locked = Block("Locked", {{"RequireLevel", 4}}, {Place("Deco", {}, 0, -200), Place("Bed", {2003}, 5, 200)});
  world.Build(Scene({locked, Block("A", {{"RequireLevel", -1}}, {Place("Shelf", {}, 0)})}));
  // An unlocked place without variants has nothing to repair or choose, so a tap opens nothing.
  TapMark("Shelf");
  EXPECT_EQ(Open(vh::HomeTipsWindow::kWindowName), nullptr);
  // In a locked block even a place without variants answers, and the tip names the required level
  // 4.
  TapMark("Deco");
  engine::GameObject* tip = Open(vh::HomeTipsWindow::kWindowName);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetComponent<vh::HomeTipsWindow>()->Text->TextId(), 1317);
  EXPECT_EQ(tip->GetComponent<vh::HomeTipsWindow>()->Text->Params(), std::vector<std::string>{"4"});
  // A second lock tip while the first shows is dropped.
  TapMark("Bed");
  EXPECT_EQ(world.CountWindows(vh::HomeTipsWindow::kWindowName), 1);
  // The lock comes before the offer: Bed has a price and a variant but must not be sold yet.
  EXPECT_EQ(Open(vh::HomeMarkLockWindow::kWindowName), nullptr);
}

}  // namespace
