// The shop page's free offers: adverts for tickets, stamina and gold, the daily advert limit,
// the share offers' cool-down and the lucky spin's state.
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "core/time/DayKey.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/loop/ClockSource.h"
#include "player/data/PlayerData.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "tests/player/shop/ShopWorld.h"
#include "ui/windows/WindowStack.h"

namespace {

constexpr std::int64_t kJan11 = 1799665200000;  // 2027-01-11 10:00 UTC
constexpr std::int64_t kNov1 = 1824976800000;   // 2027-11-01 10:00 UTC

class GlobalShopOffersTest : public ::testing::Test {
 protected:
  // The step after CreateWindow lets the new page run a frame before a test touches it. The result
  // is null when no page was made, so callers assert on it first.
  vh::GlobalNewShopWindow* OpenPage() {
    engine::GameObject* page = world.selection().active()->CreateWindow(vh::kShopPageTemplate, "shop", {});
    world.game().Step();
    return page ? page->GetComponent<vh::GlobalNewShopWindow>() : nullptr;
  }
  std::int64_t Now() { return engine::WallClock::UnixSeconds(); }
  // Matches the whole event text and counts over the life of the world, so expectations are
  // running totals.
  int Count(const std::string& event) { return static_cast<int>(std::count(world.events().begin(), world.events().end(), event)); }

  vhtest::ShopWorld world;
};

TEST(AdTicketRewardTest, TwoTicketsOnlyWhenTheFirstDrawFallsInsideTheWindowOfTheSecond) {
  struct Case {
    float r1, r2;
    int reward;
  };
  // With a chance of 0.25 the window runs from r2 to r2 + 0.25 with both edges left out. For r2 =
  // 0.4, a first draw of 0.5 or 0.64 gives two tickets, while 0.4 and 0.65 sit on the edges and
  // give one.
  for (const Case& c : {Case{0.5f, 0.4f, 2}, Case{0.4f, 0.4f, 1}, Case{0.65f, 0.4f, 1}, Case{0.64f, 0.4f, 2}, Case{0.1f, 0.4f, 1},
                        Case{0.0f, 0.0f, 1}, Case{0.9f, 0.75f, 2}}) {
    EXPECT_EQ(vh::GlobalNewShopWindow::AdTicketReward(c.r1, c.r2, 0.25f), c.reward) << c.r1 << " " << c.r2;
  }
}

TEST_F(GlobalShopOffersTest, TheTicketAdvertPlaysARealAdvertAndGivesWhatThePinnedDrawsSay) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // A pinned generator: its draws, and the range each was asked for.
  std::vector<float> draws = {0.5f, 0.4f, 0.4f, 0.4f, 0.2f, 0.7f, 0.9f, 0.74f, 0.3f, 0.1f, 0.05f, 0.6f};
  std::vector<float> ranges;
  // Draws are handed out in order, two per click, so the twelve values last for exactly six
  // clicks; a further call would read from an empty vector.
  page->DrawRange = [&](float min, float max) {
    ranges.push_back(max - min);
    const float draw = draws.front();
    draws.erase(draws.begin());
    return draw;
  };
  // The pairs are (0.5, 0.4), (0.4, 0.4), (0.2, 0.7), (0.9, 0.74), (0.3, 0.1) and (0.05, 0.6). The
  // fourth gives two because 0.9 lies between 0.74 and 0.99.
  for (int expected : {2, 1, 1, 2, 2, 1}) {
    const int before = world.record().adTicket;
    page->OnWatchAdForAdTicket_Click();
    EXPECT_EQ(world.record().adTicket - before, expected);
  }
  // The second draw is asked for over 0.75, which is 1 less the chance of 0.25, so the window
  // never reaches past 1.
  EXPECT_EQ(ranges, (std::vector<float>{1.0f, 0.75f, 1.0f, 0.75f, 1.0f, 0.75f, 1.0f, 0.75f, 1.0f, 0.75f, 1.0f, 0.75f}));
  EXPECT_EQ(world.selection().adverts().realRequests, std::vector<int>(6, 0)) << "a real advert, never a ticket";
  EXPECT_TRUE(world.selection().adverts().requests.empty());
  EXPECT_EQ(Count("getAdTicket"), 6);
  EXPECT_EQ(Count("watchAd:4"), 6);
}

TEST_F(GlobalShopOffersTest, EveryThirdGoldAdvertGivesGold) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->OnWatchAdForGold_Click();
  page->OnWatchAdForGold_Click();
  // The settings ask for 3 adverts per 50 gold, so two views raise the counter and pay nothing.
  EXPECT_EQ(world.record().gold, 0u);
  EXPECT_EQ(world.record().watchADForGoldCount, 2);
  page->OnWatchAdForGold_Click();
  EXPECT_EQ(world.record().gold, 50u);
  EXPECT_EQ(Count("watchAd:3"), 3);
  world.selection().adverts().script = vhtest::FakeAdvertiser::Script::Refuse;
  page->OnWatchAdForGold_Click();
  world.game().Step();
  EXPECT_NE(world.selection().Window("MsgBox"), nullptr) << "1047: no advert";
  // A refused advert is not counted, and the payout before it left the counter at 3 instead of
  // resetting it.
  EXPECT_EQ(world.record().watchADForGoldCount, 3);
}

TEST_F(GlobalShopOffersTest, TheLimitedStaminaAdvertStopsAtTheDailyLimitUntilAnotherDay) {
  struct Case {
    std::int64_t storedOn;  // when the main window last stored its day key
    std::int64_t openedOn;
    bool keepsCount;
  };
  for (const Case& c : {Case{kJan11, kJan11, true}, Case{kJan11, kNov1, false}}) {
    // A new world per case, because its constructor wipes PlayerPrefs. The day key and count must
    // therefore be stored after it is built.
    vhtest::ShopWorld fresh;
    fresh.game().clock().SetUnixMillis(c.storedOn);
    engine::PlayerPrefs::SetString("Key_CheckSameDay", vh::DayKey::Today());
    engine::PlayerPrefs::SetInt(vh::GlobalEventName::Key_WatchAdForSteaminaCount, 2);
    // The clock moves on after the day key is stored and before the page opens, since opening the
    // page is what drops the count of another day.
    fresh.game().clock().SetUnixMillis(c.openedOn);
    engine::GameObject* object = fresh.selection().active()->CreateWindow(vh::kShopPageTemplate, "shop", {});
    ASSERT_NE(object, nullptr);
    auto* page = object->GetComponent<vh::GlobalNewShopWindow>();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(vh::GlobalEventName::Key_WatchAdForSteaminaCount), c.keepsCount ? 2 : 0);
    // The label shows the limit of 2 less the stored count: 2 - 2 = 0 on the same day, 2 - 0 = 2
    // on another.
    EXPECT_EQ(page->ReaminWatchAdForSteaminaCount->Params(), (std::vector<std::string>{c.keepsCount ? "0" : "2"}));
    // Starting from zero makes the stamina read exactly the reward of 3.
    fresh.record().stamina = 0.0f;
    page->OnWatchAdForSteamina_LimitClick();
    EXPECT_EQ(fresh.selection().adverts().requests.size(), c.keepsCount ? 0u : 1u) << "at the limit nothing happens";
    EXPECT_FLOAT_EQ(fresh.record().stamina, c.keepsCount ? 0.0f : 3.0f);
  }
}

TEST_F(GlobalShopOffersTest, AShareInsideItsCoolDownBooksNothingAndStillRaisesItsEvent) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->ShareToSession_Click();
  EXPECT_EQ(world.record().gold, 20u);
  EXPECT_FLOAT_EQ(world.record().stamina, 2.0f);
  EXPECT_EQ(world.record().wxShareSessionTime, Now()) << "stamped with the booking, before the popups close";
  EXPECT_TRUE(world.store().sharedPictures.back().ends_with("/weixinshare.png"));
  // No time has passed, so this falls inside the 3600 s cool-down: gold stays at 20 while the
  // share event is counted a second time.
  page->ShareToSession_Click();
  EXPECT_EQ(world.record().gold, 20u);
  EXPECT_EQ(Count("share:0"), 2);
  world.record().SetDoubleGold();
  // The timeline offer still pays although the session share has just been used. 20 gold plus
  // twice 30 makes 80.
  page->ShareToTimeline_Click();
  EXPECT_EQ(world.record().gold, 80u) << "30 gold doubled";
  EXPECT_FALSE(page->FrinendReward->activeSelf()) << "the chat offer counts down";
}

TEST_F(GlobalShopOffersTest, ShareFailuresTellOnlyWhatEachOfferTells) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  struct Case {
    vh::SocialShareType type;
    std::int64_t code;
    bool told;
  };
  // Code 7 is silent for the session share but told for the timeline share, so the message depends
  // on the offer as well as on the code.
  for (const Case& c : {Case{vh::SocialShareType::Session, 7, false}, Case{vh::SocialShareType::Session, 2111, true},
                        Case{vh::SocialShareType::Timeline, 7, true}}) {
    world.store().shareError = vh::AuthError(c.code, c.code, "");
    if (c.type == vh::SocialShareType::Session) {
      page->ShareToSession_Click();
    } else {
      page->ShareToTimeline_Click();
    }
    world.game().Step();
    EXPECT_EQ(world.selection().Window("MsgBox") != nullptr, c.told) << c.code;
    // The box has to go before the next case, or it would satisfy that case's check by itself. The
    // step that follows lets the destruction take effect.
    if (engine::GameObject* box = world.selection().Window("MsgBox")) engine::Destroy(box);
    world.game().Step();
  }
  EXPECT_EQ(world.record().gold, 0u);
}

TEST_F(GlobalShopOffersTest, TheLuckySpinWaitsOutItsCoolDown) {
  // The spin's cool-down is 7200 s, so a spin 7000 s ago leaves the 200 s expected below.
  world.record().luckySpinTime = Now() - 7000;
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->VipCountTime(), 200);
  EXPECT_FALSE(page->SpinButton->interactable());
  EXPECT_FALSE(page->SpinText->activeSelf());
  // One second more than the 200 left, to land clearly past the end.
  world.game().StepSeconds(201.0);
  EXPECT_TRUE(page->SpinButton->interactable());
  EXPECT_TRUE(page->SpinText->activeSelf());
}

}  // namespace
