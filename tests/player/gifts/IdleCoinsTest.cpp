// The idle coins window over its demo template, on the test game's exact clock.
#include <gtest/gtest.h>

#include "core/time/DateTimeUtil.h"
#include "platform/object/GameObject.h"
#include "player/data/PlayerData.h"
#include "player/gifts/AutoCoinWindow.h"
#include "tests/player/gifts/GiftsTables.h"

namespace {

using vhtest::FakeAdvertiser;
using vhtest::PlayerWindowWorld;

// Follows the idle coins from the stored claim time to the payout. Open writes getAutoCoinTime as
// an offset from now before it creates the window, so a negative offset is idle time already
// earned and a positive one lies ahead of the clock; it returns null if no window came up. The
// window turns the idle time into a coin count, goes on counting while it is open, and on a claim
// books that count once or three times and sets the claim time to now.
vh::AutoCoinWindow* Open(PlayerWindowWorld& world, std::int64_t clockOffset) {
  world.record().getAutoCoinTime = vh::DateTimeUtil::GetTimeStamp() + clockOffset;
  engine::GameObject* window = world.Open("AutoCoinWindow", "threereward");
  return window ? window->GetComponent<vh::AutoCoinWindow>() : nullptr;
}

TEST(IdleCoinsTest, TheCapHoldsAtOpeningOnlyAndCoinsKeepComing) {
  PlayerWindowWorld world{giftstest::Tables()};
  // Ten coins' worth and 20 s into the eleventh; the cap is 5 x 1.
  vh::AutoCoinWindow* window = Open(world, -620);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->TextCoinNum->text(), "x5");
  // 620 s is ten coins of 60 s and 20 s more, so 40 s are left to the next one. The cap cuts the
  // count to 5 but leaves this remainder alone.
  EXPECT_EQ(window->secondsToNextCoin(), 40);
  // 39.5 s stops just short of the 40 s, and the next second passes it.
  world.game().StepSeconds(39.5);
  EXPECT_EQ(window->TextCoinNum->text(), "x5");
  world.game().StepSeconds(1.0);
  EXPECT_EQ(window->TextCoinNum->text(), "x6") << "a coin that arrives while open is above the cap";
  world.game().StepSeconds(60.0);
  EXPECT_EQ(window->TextCoinNum->text(), "x7");
}

TEST(IdleCoinsTest, ClaimsBookTheCoinsTimesTheMultipleAndResetTheIdleClock) {
  struct Case {
    const char* name;
    const char* button;  // "Plain" or "Triple"
    bool infinite;
    FakeAdvertiser::Script script;
    std::int32_t gold;
    std::vector<std::string> events;
    std::vector<int> boxes;
  };
  // Three coins pay 3 on the plain button and 9 on the triple one. The third case refuses adverts,
  // so its 9 can only come from the right; the fourth refuses without the right and ends in
  // message box 1047.
  const Case cases[] = {
      {"plain", "Plain", false, FakeAdvertiser::Script::Given, 3, {}, {}},
      {"triple after an advert", "Triple", false, FakeAdvertiser::Script::Given, 9, {"watchad:8"}, {}},
      {"triple with the right", "Triple", true, FakeAdvertiser::Script::Refuse, 9, {}, {}},
      {"triple, no advert", "Triple", false, FakeAdvertiser::Script::Refuse, 0, {}, {1047}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerWindowWorld world{giftstest::Tables()};
    world.record().infiniteAdTicket = c.infinite;
    world.adverts().script = c.script;
    // 185 s is three coins and 5 s over, which stays below the cap of 5.
    vh::AutoCoinWindow* window = Open(world, -185);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->coins(), 3);
    const std::uint32_t gold = world.record().gold;
    const std::int64_t before = world.record().getAutoCoinTime;
    world.Tap(PlayerWindowWorld::Child(window->gameObject(), std::string("Panel/") + c.button));
    // The record's gold is unsigned, so the difference is cast to match the signed expected value.
    EXPECT_EQ(static_cast<std::int32_t>(world.record().gold - gold), c.gold);
    EXPECT_EQ(world.follow().lines, c.events);
    EXPECT_EQ(world.MessageBoxes(), c.boxes);
    // A refused claim must cost nothing: the claim time and the coins on show stay as they were.
    if (c.gold == 0) {
      EXPECT_EQ(world.record().getAutoCoinTime, before);
      EXPECT_EQ(window->TextCoinNum->text(), "x3");
      continue;
    }
    EXPECT_EQ(world.awards().deliveries()[0].popups[0].place, vh::ResChangeLocation::AutoCoin);
    // The claim time becomes now rather than moving on by three coins, so the 5 s left over are
    // given up.
    EXPECT_EQ(world.record().getAutoCoinTime, vh::DateTimeUtil::GetTimeStamp());
    EXPECT_EQ(window->TextCoinNum->text(), "x0");
    // Closing the popups lets the claim finish: one step later the check has been logged and the
    // window is gone.
    world.awards().CloseAllPopups();
    world.game().Step();
    EXPECT_EQ(world.follow().lines.back(), "check:OnThreeRewardInAutoCoin");
    EXPECT_EQ(world.Window("AutoCoinWindow"), nullptr);
  }
}

TEST(IdleCoinsTest, AClockInTheFutureOrNoSecondsPerCoinOfferNothing) {
  {
    PlayerWindowWorld world{giftstest::Tables()};
    // A claim time 500 s ahead makes the idle time negative, which has to count as no coins. With
    // none to claim, the triple button must not ask for an advert either.
    vh::AutoCoinWindow* window = Open(world, 500);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TextCoinNum->text(), "x0");
    world.Tap(PlayerWindowWorld::Child(window->gameObject(), "Panel/Plain"));
    world.Tap(PlayerWindowWorld::Child(window->gameObject(), "Panel/Triple"));
    EXPECT_TRUE(world.awards().deliveries().empty());
    EXPECT_TRUE(world.adverts().requests.empty());
  }
  // Zero, a negative number and text that is no number must all be turned down as seconds per
  // coin. The 6000 s of idle time would be 100 coins at 60 s each before the cap, so x0 comes from
  // the setting and not from a short wait.
  for (const char* setting : {"0,0,5,1", "-3,0,5,1", "abc"}) {
    SCOPED_TRACE(setting);
    PlayerWindowWorld world{giftstest::Tables(setting)};
    vh::AutoCoinWindow* window = Open(world, -6000);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TextCoinNum->text(), "x0");
    EXPECT_TRUE(world.log().Contains("AutoCoin: seconds per coin must be above 0; no coins are offered"));
    world.game().StepSeconds(5.0);
    world.Tap(PlayerWindowWorld::Child(window->gameObject(), "Panel/Plain"));
    EXPECT_TRUE(world.awards().deliveries().empty());
  }
}

}  // namespace
