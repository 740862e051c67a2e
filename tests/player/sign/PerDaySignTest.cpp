// The daily sign-in window over its demo templates.
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "player/sign/PerDaySignWindow.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace {

using vhtest::FakeAdvertiser;
using vhtest::PlayerWindowWorld;

// Seven days; day d gives gold 10 x d and 1 hint; day 3 also holds ghost 7 and avatar 10002.
nlohmann::ordered_json Tables() {
  // Starts from the shared tables, adds the packages day1 to day7 and replaces the whole DayDay
  // sheet, so the window finds exactly seven days.
  nlohmann::ordered_json tables = PlayerWindowWorld::DefaultTables();
  auto entry = [](std::uint32_t id, int count) { return nlohmann::ordered_json{{"Itemid", id}, {"Count", count}}; };
  nlohmann::ordered_json days = nlohmann::ordered_json::object();
  for (int d = 1; d <= 7; ++d) {
    nlohmann::ordered_json package = {entry(10000001, 10 * d), entry(10000005, 1)};
    // Day 3 gets three entries instead of two: the ghost is entry 0, the avatar entry 1 and the
    // gold entry 2. The test of the hidden counts relies on this order.
    if (d == 3) package = {entry(7, 1), entry(10002, 1), entry(10000001, 30)};
    tables["Item"]["Package"]["day" + std::to_string(d)] = package;
    days[std::to_string(d)] = {{"PackageId", "day" + std::to_string(d)}};
  }
  tables["Table"]["DayDay"] = days;
  return tables;
}

// A null calls opens the window with no parameters at all, which is a case of its own. Otherwise
// the window's callback counts through the pointer, so the int must outlive the window.
vh::PerDaySignWindow* Open(PlayerWindowWorld& world, int* calls, const std::string& group = vh::PerDaySignWindow::kUIGroup) {
  std::vector<std::any> params;
  if (calls) params.push_back(vh::Action([calls] { ++*calls; }));
  engine::GameObject* window = world.Open(vh::PerDaySignWindow::kWindowName, group, params);
  return window ? window->GetComponent<vh::PerDaySignWindow>() : nullptr;
}

// Days count from 1 and AwardList from 0, so day 1 is element 0. A child that does not exist
// counts as not shown.
bool Shown(vh::PerDaySignWindow* window, int day, const char* child) {
  engine::GameObject* object = window->AwardList.at(static_cast<std::size_t>(day - 1))->FindChild(child);
  return object && object->activeSelf();
}

// Entries count from 0 as in the package: day 2, entry 1 reads the child Count1, the single hint.
std::string Count(vh::PerDaySignWindow* window, int day, int entry) {
  engine::GameObject* object = window->AwardList.at(static_cast<std::size_t>(day - 1))->FindChild("Count" + std::to_string(entry));
  return object->GetComponent<engine::Text>()->text();
}

engine::GameObject* Button(vh::PerDaySignWindow* window, const char* name) {
  return PlayerWindowWorld::Child(window->gameObject(), std::string("Panel/Buttons/") + name);
}

TEST(PerDaySignTest, APlainClaimBooksTheDayMarksItAndCloses) {
  PlayerWindowWorld world{Tables()};
  // SignToday stamps the claim with today's date. Moving that date back makes today free again;
  // otherwise the window would show the notice for tomorrow instead of the buttons.
  world.record().SignToday(1);
  world.record().lastSignDay -= 100;  // day 1 was claimed on an earlier day
  int calls = 0;
  vh::PerDaySignWindow* window = Open(world, &calls);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->ButtonParent->activeSelf());
  EXPECT_FALSE(window->TomorrowText->activeSelf());
  EXPECT_TRUE(Shown(window, 1, "Signed"));
  EXPECT_TRUE(Shown(window, 2, "Selected"));
  EXPECT_FALSE(Shown(window, 2, "Signed"));
  EXPECT_EQ(Count(window, 2, 0), "x20");
  EXPECT_EQ(Count(window, 2, 1), "x1");
  // Taken before the tap, so the check below measures only what the claim adds.
  const std::uint32_t gold = world.record().gold;

  world.Tap(Button(window, "Plain"));
  EXPECT_EQ(world.record().GetSignNum(), 2);
  EXPECT_NE(world.record().GetSignStatusByDayIndex(2), 0);
  // The line holds the day and then the factor: day 2, taken once. A doubled claim of day 1 reads
  // signin:1:2.
  EXPECT_EQ(world.follow().lines, std::vector<std::string>{"signin:2:1"});
  ASSERT_EQ(world.awards().deliveries().size(), 1u);
  EXPECT_EQ(world.awards().deliveries()[0].packageId, "day2");
  EXPECT_EQ(world.awards().deliveries()[0].popups[0].place, vh::ResChangeLocation::PerDaySign);
  EXPECT_EQ(world.record().gold, gold + 20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(world.Window(vh::PerDaySignWindow::kWindowName), nullptr);
}

TEST(PerDaySignTest, DoubleClaimsGoThroughTheAdvertUnlessTheRightStandsIn) {
  struct Case {
    const char* name;
    bool infinite;
    FakeAdvertiser::Script script;
    // Day 1 is worth 10 gold, so a doubled claim gives 20. The value 0 marks a claim that failed,
    // and the checks on the sign count and the window below use it that way.
    std::uint32_t gold;
    std::vector<std::string> events;
    std::vector<int> boxes;
    std::size_t adverts;
  };
  // The row with the right has a refusing advertiser, so asking for an advert by mistake would
  // lose the claim. A refused advert shows box 1047, while one closed early shows no box.
  const Case cases[] = {
      {"advert given", false, FakeAdvertiser::Script::Given, 20, {"watchad:6", "signin:1:2"}, {}, 1},
      {"the right", true, FakeAdvertiser::Script::Refuse, 20, {"signin:1:2"}, {}, 0},
      {"no advert", false, FakeAdvertiser::Script::Refuse, 0, {}, {1047}, 1},
      {"advert closed early", false, FakeAdvertiser::Script::CloseOnly, 0, {}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, because a claim made in one would leave today already signed for
    // the next.
    PlayerWindowWorld world{Tables()};
    world.record().infiniteAdTicket = c.infinite;
    world.adverts().script = c.script;
    vh::PerDaySignWindow* window = Open(world, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TvImage->activeSelf(), !c.infinite);
    const std::uint32_t gold = world.record().gold;
    world.Tap(Button(window, "Double"));
    EXPECT_EQ(world.record().gold - gold, c.gold);
    EXPECT_EQ(world.follow().lines, c.events);
    EXPECT_EQ(world.MessageBoxes(), c.boxes);
    EXPECT_EQ(world.adverts().requests.size(), c.adverts);
    EXPECT_EQ(world.record().GetSignNum(), c.gold ? 1 : 0);
    EXPECT_EQ(world.Window(vh::PerDaySignWindow::kWindowName) == nullptr, c.gold != 0) << "a failed advert leaves it open";
  }
}

TEST(PerDaySignTest, ClaimedTodayShowsTheNoticeAndANewCycleStartsAfterSeven) {
  PlayerWindowWorld world{Tables()};
  // All three claims fall on the same date. The record takes each day number it is given; it is
  // the window that holds back the next claim until tomorrow.
  for (int d = 1; d <= 3; ++d) world.record().SignToday(d);
  vh::PerDaySignWindow* window = Open(world, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->ButtonParent->activeSelf());
  EXPECT_TRUE(window->TomorrowText->activeSelf());
  EXPECT_TRUE(Shown(window, 3, "Signed"));
  EXPECT_TRUE(Shown(window, 4, "Selected"));
  // The destroyed window needs a frame to go before the next one is opened.
  engine::Destroy(window->gameObject());
  world.game().Step();

  for (int d = 4; d <= 7; ++d) world.record().SignToday(d);
  // 86400 seconds is one full day, so the seventh claim no longer counts as today's.
  world.game().clock().Advance(86400.0);
  window = Open(world, nullptr, vh::PerDaySignWindow::kGlobalUIGroup);
  ASSERT_NE(window, nullptr);
  // Opening the window is what clears the finished cycle; nothing has been tapped yet.
  EXPECT_EQ(world.record().signData, 0u);
  EXPECT_EQ(world.record().lastSignDay, 0);
  for (int d = 1; d <= 7; ++d) EXPECT_FALSE(Shown(window, d, "Signed")) << d;
  EXPECT_TRUE(Shown(window, 1, "Selected"));
  world.Tap(Button(window, "Plain"));
  EXPECT_EQ(world.follow().lines, std::vector<std::string>{"signin:1:1"}) << "opened without a callback, the claim works";
}

TEST(PerDaySignTest, FoundGhostsAndAvatarsShowNoCount) {
  PlayerWindowWorld world{Tables()};
  // At 100 the ghost counts as found. At 40, further down, it is still to be found.
  world.record().ghostData["7"] = 100;
  vh::PerDaySignWindow* window = Open(world, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Count(window, 3, 0), "") << "a found ghost";
  EXPECT_EQ(Count(window, 3, 1), "") << "an avatar";
  engine::GameObject* avatar = window->AwardList[2]->FindChild("Item1");
  EXPECT_EQ(avatar->GetComponent<engine::Image>()->sprite(), nullptr);
  world.record().ghostData["7"] = 40;
  // The window is opened anew so that it is filled from the changed record.
  engine::Destroy(window->gameObject());
  world.game().Step();
  window = Open(world, nullptr);
  EXPECT_TRUE(window->AwardList[2]->FindChild("Item0")->activeSelf()) << "a ghost still to find is shown";
}

TEST(PerDaySignTest, ALateAdvertOrASecondWindowClaimsNothingMore) {
  PlayerWindowWorld world{Tables()};
  // Hold keeps the advert's callback in held until the test calls it, so the window can close in
  // between.
  world.adverts().script = FakeAdvertiser::Script::Hold;
  vh::PerDaySignWindow* window = Open(world, nullptr);
  ASSERT_NE(window, nullptr);
  world.Tap(Button(window, "Double"));
  world.BackKey();
  world.game().StepSeconds(1.0);
  ASSERT_EQ(world.Window(vh::PerDaySignWindow::kWindowName), nullptr);
  // The callback now runs without its window. It must notice this and book nothing, although the
  // advert reports Given.
  world.adverts().held(vh::AdvertisementManager::ShowAdCallbackState::Given, "", "");
  EXPECT_TRUE(world.awards().deliveries().empty()) << "the advert answered after the window closed";
  EXPECT_EQ(world.record().GetSignNum(), 0);

  world.adverts().script = FakeAdvertiser::Script::Given;
  vh::PerDaySignWindow* first = Open(world, nullptr);
  vh::PerDaySignWindow* second = Open(world, nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both windows were opened while day 1 was free, so what they saw at opening cannot decide. The
  // second one claims, and the first must find the day taken when its own click comes.
  second->OnAwardButtonClick("1");
  first->OnAwardButtonClick("1");
  EXPECT_EQ(world.awards().deliveries().size(), 1u);
  EXPECT_EQ(world.record().GetSignNum(), 1);
}

}  // namespace
