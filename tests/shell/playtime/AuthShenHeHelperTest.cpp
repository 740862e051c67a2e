/*
 * Tests how play time is counted, stored and limited for minors and guests. The fixture places a
 * scripted account behind the account manager, sets the game clock to a chosen local time and may
 * store an earlier record. Starting the tick counts once within two frames and then once a second,
 * and the results are read from the stored record and the stop window. Records live in the
 * preferences under the account id, so a second helper carries on where the first one left off.
 */
#include "shell/playtime/AuthShenHeHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/DateTime.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/Registry.h"
#include "core/switch/ServiceProvider.h"
#include "player/shop/IPlayTimeLimits.h"
#include "shell/auth/AuthManager.h"
#include "shell/playtime/PlayTimeRegistration.h"
#include "shell/playtime/PlayTimeWindows.h"
#include "tests/support/selection/SelectionWorld.h"
#include "tests/support/shell/ScriptedAuth.h"

namespace {

constexpr int kHour = 3600;

class AuthShenHeHelperTest : public ::testing::Test {
 protected:
  AuthShenHeHelperTest() {
    vh::RegisterPlayTimeComponents(engine::Registry::Default());
    engine::PlayerPrefs::DeleteAll();
    engine::GameObject* global = engine::GameObject::Create("PlayTime");
    auto* manager = global->AddComponent<vh::AuthManager>();
    auto owned = std::make_unique<vhtest::ScriptedAuth>();
    // The manager takes ownership; this raw pointer stays for changing the account during a test.
    auth = owned.get();
    manager->SetAuth(std::move(owned));
    auth->SetLoggedIn(true);
    helper = global->AddComponent<vh::AuthShenHeHelper>();
    // 15:00 lies inside the allowed hours, so a test that sets no time is not stopped by the hour.
    At(2021, 3, 15, 15 * kHour);
  }
  // Local time (offset +8 h) on the day, seconds into it.
  void At(int year, int month, int day, int secondOfDay) {
    world.game().clock().SetUtcOffset(28800);
    // The civil date is read as UTC and then moved back by the offset: 15:00 local on 15 March
    // becomes 07:00 UTC that day.
    const std::int64_t localMidnight = vh::DateTime::FromCivil(year, month, day, 0, 0, 0, 0, vh::DateTimeKind::Utc).millis();
    world.game().clock().SetUnixMillis(localMidnight - 28800000LL + secondOfDay * 1000LL);
  }
  void Store(int played, const std::string& day) {
    // Has the same fields in the same order as the helper writes, so the record reads like one
    // from an earlier run.
    engine::PlayerPrefs::SetString(auth->id, R"({"mrId":")" + auth->id + R"(","playDuration":)" + std::to_string(played) +
                                                 R"(,"lastUpdateDate":")" + day + R"("})");
  }
  // Starts the tick and lets it count once.
  void StartTick() {
    tick = engine::StartCoroutine(helper, helper->UpdateInfo());
    world.game().StepFrames(2);
  }
  int Played() const { return helper->GetUserInfo().playDuration; }
  // Sees only the stop window; a guest over the limit has to be checked with IsGuestLimit.
  bool Stopped() const { return world.Window("NotInPlayTimeWindow") != nullptr; }

  vhtest::SelectionWorld world;
  vhtest::ScriptedAuth* auth = nullptr;
  vh::AuthShenHeHelper* helper = nullptr;
  engine::TaskHandle tick;
};

TEST_F(AuthShenHeHelperTest, AMinorIsStoppedOutsideTheAllowedHoursAtTheFirstCountedSecond) {
  // A bound Google login makes the account a non-guest, and the scripted age counts as a minor's.
  auth->bindInfo = auth->loginType = "Google";
  struct Case {
    int secondOfDay;
    bool stopped;
  };
  // Both ends are excluded: 08:00:00 and 22:00:00 stop the player, 08:00:01 and 21:59:59 do not.
  const Case cases[] = {{8 * kHour, true}, {8 * kHour + 1, false}, {22 * kHour - 1, false}, {22 * kHour, true}};
  for (const Case& c : cases) {
    // The last case's window and tick must be gone first, or its window would be taken for this
    // case's result.
    helper->ClearWindow();
    engine::StopCoroutine(tick);
    world.game().StepFrames(2);
    At(2021, 3, 15, c.secondOfDay);
    StartTick();
    EXPECT_EQ(Stopped(), c.stopped) << c.secondOfDay;
  }
}

TEST_F(AuthShenHeHelperTest, AMinorsDailyTimeStopsAtTheSecondAfter5400AndRestartsTheNextDay) {
  auth->bindInfo = auth->loginType = "Google";
  Store(5399, "20210315");
  StartTick();
  // The first count takes 5399 to 5400, and exactly 5400 is still allowed; only 5401 stops the
  // player.
  EXPECT_EQ(Played(), 5400);
  EXPECT_FALSE(Stopped());
  // Slightly over a second, so that one more count is due but not two.
  world.game().StepSeconds(1.05);
  EXPECT_EQ(Played(), 5401);
  EXPECT_TRUE(Stopped());
  world.game().StepSeconds(3);
  EXPECT_EQ(Played(), 5401);  // stopped: nothing more is counted

  helper->ClearWindow();
  engine::StopCoroutine(tick);
  At(2021, 3, 16, 10 * kHour);
  StartTick();
  // On a new day the first count resets the record to 0 instead of adding 1, and stamps the new
  // date.
  EXPECT_EQ(Played(), 0);
  EXPECT_EQ(helper->GetUserInfo().lastUpdateDate, "20210316");
  EXPECT_FALSE(Stopped());
}

TEST_F(AuthShenHeHelperTest, AStoredDayOfTheOldFormStillCountsAsToday) {
  auth->bindInfo = auth->loginType = "Google";
  // Month without its leading zero: it must match 20210315, so the count goes on to 101 rather
  // than back to 0.
  Store(100, "2021315");
  StartTick();
  EXPECT_EQ(Played(), 101);
}

TEST_F(AuthShenHeHelperTest, AGuestsTotalGrowsAcrossRestartsAndNeverRestarts) {
  // The stored day is long past, yet a guest's total goes on from 3598 to 3599; a minor's would
  // restart.
  Store(3598, "20200101");
  StartTick();
  EXPECT_EQ(Played(), 3599);
  // Both helpers share one record, so the old tick must stop or the seconds would be counted
  // twice.
  engine::StopCoroutine(tick);
  // A new start of the game reads the stored record again.
  auto* restarted = engine::GameObject::Create("Again")->AddComponent<vh::AuthShenHeHelper>();
  engine::StartCoroutine(restarted, restarted->UpdateInfo());
  world.game().StepFrames(2);
  world.game().StepSeconds(1.05);
  // The new helper reads 3599, counts 3600 at once and 3601 a second later, which is past the
  // guest limit of 3600.
  EXPECT_EQ(restarted->GetUserInfo().playDuration, 3601);
  EXPECT_TRUE(restarted->IsGuestLimit());
  EXPECT_FALSE(Stopped());  // a guest's limit is the bridge's to handle
}

TEST_F(AuthShenHeHelperTest, LimitsAndTheRecordOnTheStoredPreferences) {
  EXPECT_TRUE(helper->IsAgeLimit());  // every bridge answers -1
  auth->age = 18;
  EXPECT_FALSE(helper->IsAgeLimit());
  // The limit follows the login, not the age, which is already 18 here: guest 3600, Google 5400,
  // logged out -1.
  EXPECT_EQ(helper->GetLimitTime(), 3600);
  auth->loginType = "Google";
  EXPECT_EQ(helper->GetLimitTime(), 5400);
  auth->SetLoggedIn(false);
  EXPECT_EQ(helper->GetLimitTime(), -1);

  // A record that does not parse must give a fresh one with the account id filled in, and one log
  // line, not a failure.
  engine::PlayerPrefs::SetString(auth->id, "{not json");
  const vh::AuthShenHeHelper::UserInfo damaged = helper->GetUserInfo();
  EXPECT_EQ(damaged.playDuration, 0);
  EXPECT_EQ(damaged.mrId, "account-1");
  EXPECT_EQ(world.log().Count("AuthShenHeHelper: the play-time record of account-1 does not parse; a new one is used"), 1);
  helper->SetUserInfo({"account-1", 42, "20210315"});
  // Compares the exact text, so renaming or reordering a field fails here.
  EXPECT_EQ(engine::PlayerPrefs::GetString("account-1"),
            R"({"mrId":"account-1","playDuration":42,"lastUpdateDate":"20210315"})");
}

TEST_F(AuthShenHeHelperTest, TheShopAsksTheLimitsThroughItsSeam) {
  vh::IPlayTimeLimits* limits = vh::ServiceProvider<vh::IPlayTimeLimits>::Get();
  ASSERT_NE(limits, nullptr);
  EXPECT_FALSE(limits->Close());
  EXPECT_TRUE(limits->IsAgeLimit());
  // Changed after the first read, so the second read shows that the interface follows the helper's
  // current value.
  helper->Close = true;
  EXPECT_TRUE(limits->Close());
}

TEST(AntiAddictionWindowTest, TheRemainingTimeIsHoursMinutesAndSeconds) {
  // 5400 s is 1 hour and 30 minutes; each part keeps two digits, even at zero.
  EXPECT_EQ(vh::AntiAddictionWindow::FormatRemaining(5400), "01:30:00");
  EXPECT_EQ(vh::AntiAddictionWindow::FormatRemaining(3599), "00:59:59");
  EXPECT_EQ(vh::AntiAddictionWindow::FormatRemaining(0), "00:00:00");
}

}  // namespace
