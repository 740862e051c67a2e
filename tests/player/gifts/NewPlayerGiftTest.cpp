// The new player gifts over their demo template: the free first gift, the cool-down, the last
// gift, and the count taken when a gift is handed over.
#include <gtest/gtest.h>

#include "core/time/DateTimeUtil.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "player/data/BagManager.h"
#include "player/data/PlayerData.h"
#include "player/gifts/NewPlayerGiftWindow.h"
#include "tests/player/gifts/GiftsTables.h"

namespace {

using vhtest::PlayerWindowWorld;

// Takes a player through the five gifts: the free one, the wait, the advert and the last gift.
// Progress is the bag count of item 60001 and the last claim time is text in PlayerPrefs, so tests
// prepare both before calling Open. The count also picks the next package, from gift0 with none
// claimed to gift4 with four. Open passes a callback that raises rechecks, which the tests expect
// when a wait ends with the window open and when the window closes after the last gift.
class NewPlayerGiftTest : public ::testing::Test {
 protected:
  vh::NewPlayerGiftWindow* Open() {
    engine::GameObject* window = world.Open("NewPlayerGiftWindow", "threereward", {vh::Action([this] { ++rechecks; })});
    return window ? window->GetComponent<vh::NewPlayerGiftWindow>() : nullptr;
  }
  // The gifts taken are counted by the bag item itself, so adding the item is how a test moves the
  // player further along.
  std::int32_t Claimed() { return world.players().bag().GetItemCount(60001); }
  // Reads the parameter behind the text, so the check does not depend on the wording around it.
  static std::string Progress(vh::NewPlayerGiftWindow* window) { return window->RemainTimes->Params().at(0); }

  PlayerWindowWorld world{giftstest::Tables()};
  int rechecks = 0;
};

TEST_F(NewPlayerGiftTest, TheFirstGiftIsFreeAndCountedWhenHandedOver) {
  vh::NewPlayerGiftWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Progress(window), "0/5");
  world.Tap(window->Btn_Get->gameObject());
  EXPECT_TRUE(world.adverts().requests.empty());
  ASSERT_EQ(world.awards().deliveries().size(), 1u);
  EXPECT_EQ(world.awards().deliveries()[0].packageId, "gift0");
  EXPECT_EQ(world.awards().deliveries()[0].popups[0].place, vh::ResChangeLocation::NewPlayerGift);
  // Count and claim time are stored while the popups are still open. If they waited for the close,
  // a game killed in between would give gift0 a second time.
  EXPECT_EQ(Claimed(), 1) << "counted before the popups close";
  EXPECT_EQ(Progress(window), "1/5");
  EXPECT_EQ(engine::PlayerPrefs::GetString(vh::NewPlayerGiftWindow::kLastClaimKey),
            std::to_string(vh::DateTimeUtil::GetTimeStamp()));
  EXPECT_FALSE(window->Btn_Get->interactable());

  // Killed mid-popups: the next run sees the gift as given and waits for the cool-down.
  world.awards().DropOpenPopups();
  engine::Destroy(window->gameObject());
  world.game().Step();
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Progress(window), "1/5");
  EXPECT_FALSE(window->Btn_Get->interactable());
  // The tap is tried although the button is disabled; the one delivery must still be that from
  // before the restart.
  world.Tap(window->Btn_Get->gameObject());
  EXPECT_EQ(world.awards().deliveries().size(), 1u);
}

TEST_F(NewPlayerGiftTest, ALaterGiftWaitsForTheCoolDownThenNeedsAnAdvert) {
  ASSERT_TRUE(world.players().bag().AddItem(60001, 1));
  // 500 s of the 600 s cool-down have passed, which leaves the 100 s expected in the countdown.
  engine::PlayerPrefs::SetString(vh::NewPlayerGiftWindow::kLastClaimKey, std::to_string(vh::DateTimeUtil::GetTimeStamp() - 500));
  vh::NewPlayerGiftWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Btn_Get->interactable());
  EXPECT_EQ(window->NextAwardTime->Countdown->text(), vh::CountdownText::FormatSeconds(100, vh::CountdownText::ShowType::ST_Min));
  // One second more than the 100 s left, so the wait runs out while the window is open and the
  // button has to wake without a reopening.
  world.game().StepSeconds(101.0);
  EXPECT_TRUE(window->Btn_Get->interactable());
  EXPECT_EQ(rechecks, 1) << "the opener re-checks its gift button when the wait is over";
  world.Tap(window->Btn_Get->gameObject());
  EXPECT_EQ(world.adverts().requests, std::vector<int>{0});
  EXPECT_EQ(world.follow().lines, std::vector<std::string>{"watchad:15"});
  // One gift was counted before the tap, so the next package is the one at index 1, counted from
  // 0.
  EXPECT_EQ(world.awards().deliveries().at(0).packageId, "gift1");
  EXPECT_EQ(Claimed(), 2);
}

TEST_F(NewPlayerGiftTest, AStoredTimeInTheFutureWaitsTheWholeCoolDown) {
  ASSERT_TRUE(world.players().bag().AddItem(60001, 2));
  // Taken as it stands, a claim 3000 s ahead would mean a wait of 3600 s. The wait is held to the
  // full 600 s, so a clock that was set back cannot lock the gift for longer.
  engine::PlayerPrefs::SetString(vh::NewPlayerGiftWindow::kLastClaimKey, std::to_string(vh::DateTimeUtil::GetTimeStamp() + 3000));
  vh::NewPlayerGiftWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->NextAwardTime->Countdown->text(), vh::CountdownText::FormatSeconds(600, vh::CountdownText::ShowType::ST_Min));
  EXPECT_FALSE(window->Btn_Get->interactable());
}

TEST_F(NewPlayerGiftTest, TheLastGiftClosesTheWindowAndNothingIsLeftAfterIt) {
  // Four of the five gifts are taken, which leaves gift4 as the last one.
  ASSERT_TRUE(world.players().bag().AddItem(60001, 4));
  world.record().infiniteAdTicket = true;
  vh::NewPlayerGiftWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->TvImage->activeSelf());
  world.Tap(window->Btn_Get->gameObject());
  EXPECT_EQ(world.adverts().requests.size(), 1u) << "the right still goes through the advert manager";
  EXPECT_EQ(world.awards().deliveries().at(0).packageId, "gift4");
  // With no further gift to wait for, the window closes once the popups are gone, and that close
  // runs the callback.
  world.awards().CloseAllPopups();
  world.game().Step();
  EXPECT_EQ(world.Window("NewPlayerGiftWindow"), nullptr);
  EXPECT_EQ(rechecks, 1) << "the close";

  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Progress(window), "5/5");
  // 700 s outlasts the 600 s cool-down, so it is the full count of 5/5 that must stop the tap, not
  // a wait still running.
  world.game().StepSeconds(700.0);
  world.Tap(window->Btn_Get->gameObject());
  EXPECT_EQ(world.awards().deliveries().size(), 1u);
}

}  // namespace
