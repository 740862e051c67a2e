// Daily sign, ghost tips, milestones and stamps of the record.
#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "player/data/Player.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

constexpr std::int64_t kDec11At10 = 1796983200000;  // 2026-12-11 10:00 UTC
constexpr std::int64_t kDay = 86400000;

// The clock runs one hour ahead of UTC, so a test that mixes up UTC and local days fails near
// midnight. The offset is set in the constructor body, once game exists.
struct CountersTest : ::testing::Test {
  CountersTest() { game.clock().SetUtcOffset(3600); }
  void At(std::int64_t millis) { game.clock().SetUnixMillis(millis); }
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world;
  vh::PlayerData& record = world.record();
};

// The stamp is the local date as year, month, day digits. Eleven December plus 31 days gives
// 20270111, a larger number than 20261211, so stamps stay in order across the new year.
TEST_F(CountersTest, TheDateStampTellsYearsApart) {
  At(kDec11At10);
  EXPECT_EQ(vh::PlayerData::TodayStamp(), 20261211);
  At(kDec11At10 + 31 * kDay);
  EXPECT_EQ(vh::PlayerData::TodayStamp(), 20270111);
  At(1798758000000 - 1);  // 22:59:59.999 UTC on 31 Dec is 23:59 local
  EXPECT_EQ(vh::PlayerData::TodayStamp(), 20261231);
  // One millisecond later it is 23:00 UTC but midnight locally, and the stamp must move to the new
  // year.
  At(1798758000000);
  EXPECT_EQ(vh::PlayerData::TodayStamp(), 20270101);
}

// lastSignDay joins the date stamp and the number of signs in its last two digits: 20261211 with
// one sign is 2026121101. Each sign also sets one bit of signData.
TEST_F(CountersTest, ASignOnElevenDecemberIsNotTodayOnElevenJanuary) {
  At(kDec11At10);
  EXPECT_TRUE(record.CheckSignStatus());
  record.SignToday(0);
  EXPECT_EQ(record.signData, 1u);
  EXPECT_EQ(record.lastSignDay, 2026121101);
  EXPECT_EQ(record.GetSignNum(), 1);
  EXPECT_FALSE(record.CheckSignStatus());
  At(kDec11At10 + kDay);
  EXPECT_TRUE(record.CheckSignStatus());
  At(kDec11At10 + 31 * kDay);
  EXPECT_TRUE(record.CheckSignStatus());
  // The day index wraps at 32, so 33 sets bit 1. With bit 0 already set, signData becomes 1 + 2 =
  // 3, and the second sign ends lastSignDay in 02.
  record.SignToday(33);
  EXPECT_EQ(record.signData, 3u);
  EXPECT_EQ(record.lastSignDay, 2027011102);
  EXPECT_NE(record.GetSignStatusByDayIndex(1), 0);
  EXPECT_EQ(record.GetSignStatusByDayIndex(2), 0);
}

// The old value is not converted to a date. It stands for 18 December, a week after the clock, yet
// signing is open; the three signs in signData are kept, so the next one is the fourth and the day
// ends in 04.
TEST_F(CountersTest, AnOldFormSignDayCountsAsAnEarlierDay) {
  At(kDec11At10);
  record.lastSignDay = 3648003;  // 18 Dec 2026 in the old stamp, three days signed
  record.signData = 7;
  EXPECT_TRUE(record.CheckSignStatus());
  EXPECT_EQ(record.signData, 7u);
  record.SignToday(3);
  EXPECT_EQ(record.lastSignDay, 2026121104);
  EXPECT_FALSE(record.CheckSignStatus());
}

// CheckSignStatus is more than a query: once all seven bits are set, the first check on a later
// day clears signData and lastSignDay and marks the record. On the day of the seventh sign it must
// change nothing, or the player could sign twice that day.
TEST_F(CountersTest, AFullCycleStartsAgainOnALaterDayOnly) {
  At(kDec11At10);
  for (int day = 0; day < 7; ++day) {
    At(kDec11At10 + day * kDay);
    // The check comes before each sign, as a caller would do it, and stops the test at the first
    // day that is wrongly closed.
    ASSERT_TRUE(record.CheckSignStatus()) << day;
    record.SignToday(day);
  }
  EXPECT_EQ(record.GetSignNum(), 7);
  EXPECT_EQ(record.signData, 0x7fu);
  record.ClearDirty();
  EXPECT_FALSE(record.CheckSignStatus());  // the day of the seventh sign
  EXPECT_EQ(record.signData, 0x7fu);
  EXPECT_FALSE(record.IsDirty());
  At(kDec11At10 + 7 * kDay);
  EXPECT_TRUE(record.CheckSignStatus());
  EXPECT_EQ(record.signData, 0u);
  EXPECT_EQ(record.lastSignDay, 0);
  EXPECT_TRUE(record.IsDirty());
}

// The first save of a ghost stores the amount plus one, so 1 becomes 2; later saves add just the
// amount, giving 3.
TEST_F(CountersTest, TipProgressStartsOneAheadAndClearingKeepsFoundGhosts) {
  record.SaveTipProgress("7", 1);
  EXPECT_EQ(record.ghostData.at("7"), 2);
  record.SaveTipProgress("7", 1);
  EXPECT_EQ(record.ghostData.at("7"), 3);

  // Only a value of 100 survives clearing, as 99 and 40 are still in progress. A second clear
  // finds nothing to remove and must not mark the record.
  record.ghostData = {{"3", 100}, {"5", 40}, {"9", 99}};
  record.ClearDirty();
  record.ClearTipProgress();
  EXPECT_EQ(record.ghostData, (std::map<std::string, std::int32_t>{{"3", 100}}));
  EXPECT_TRUE(record.IsDirty());
  record.ClearDirty();
  record.ClearTipProgress();
  EXPECT_FALSE(record.IsDirty());
}

// Milestone n uses bit (n - 1) mod 32, and 0 is ignored. Milestone 33 therefore lands on bit 0 and
// makes milestone 1 read as done, while 32 takes the top bit: 0x80000000 + 1 = 0x80000001.
TEST_F(CountersTest, MilestoneBitsWrapAtThirtyTwo) {
  record.ClearDirty();
  record.UpdateAchievementData(0);
  EXPECT_EQ(record.achievementAward, 0u);
  EXPECT_FALSE(record.IsDirty());
  record.UpdateAchievementData(33);
  EXPECT_EQ(record.achievementAward, 1u);
  EXPECT_TRUE(record.IsDirty());
  EXPECT_TRUE(record.GetAchievementStatus(1));
  record.UpdateAchievementData(32);
  EXPECT_TRUE(record.GetAchievementStatus(32));
  EXPECT_FALSE(record.GetAchievementStatus(2));
  EXPECT_EQ(record.achievementAward, 0x80000001u);
}

// Only the value 1 counts as finished. No data at all, data without the play record, a missing id
// and another value such as 2 all answer false.
TEST_F(CountersTest, AchievementFinishedReadsThePlayRecord) {
  vh::Player& player = world.player();
  EXPECT_FALSE(player.IsAchievementFinished(5));
  auto parsed = engine::JsonData::Parse(R"({"AchievementPlayRecord":{"5":1,"6":2}})");
  // The player takes ownership of the data, so it is handed its own copy of the parsed value.
  player.SetAchievementData(std::make_unique<engine::JsonData>(*parsed.value));
  EXPECT_TRUE(player.IsAchievementFinished(5));
  EXPECT_FALSE(player.IsAchievementFinished(6));
  EXPECT_FALSE(player.IsAchievementFinished(7));
  player.SetAchievementData(std::make_unique<engine::JsonData>(*engine::JsonData::Parse(R"({"x":1})").value));
  EXPECT_FALSE(player.IsAchievementFinished(5));
}

// SetTimeZone compares before writing, so calling it again with the same offset leaves the record
// unmarked. UpdateDevice marks on every call, even when model and platform are the same as before.
TEST_F(CountersTest, TheTimeZoneMarksOnlyWhenItChangesAndTheDeviceAlways) {
  record.ClearDirty();
  record.SetTimeZone();  // the clock's offset is 3600
  EXPECT_EQ(record.timeZone, 3600);
  EXPECT_TRUE(record.IsDirty());
  record.ClearDirty();
  record.SetTimeZone();
  EXPECT_FALSE(record.IsDirty());

  engine::SystemInfo::SetDeviceModel("Pixel 9");
  engine::RuntimePlatform before = engine::Application::platform();
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  record.UpdateDevice();
  record.UpdateDevice();
  // The platform is set through a static call, not on an object of this test, so the old value is
  // put back for the tests that follow.
  engine::Application::SetPlatform(before);
  EXPECT_EQ(record.device, "Pixel 9");
  EXPECT_EQ(record.platform, "Android");
  EXPECT_TRUE(record.IsDirty());
  record.ClearDirty();
  record.UpdateDevice();
  EXPECT_TRUE(record.IsDirty());
}

// Additions stop at the ends of the 32-bit range instead of overflowing, and the call still
// reports success. A wrapped counter would turn a full balance into a negative one.
TEST_F(CountersTest, CountersFromADamagedSaveStopAtThe32BitRange) {
  record.adTicket = INT32_MAX;
  record.hintFindout = INT32_MAX;
  record.achievementPoint = INT32_MAX;
  record.watchADForGoldCount = INT32_MAX;
  record.ghostData["7"] = INT32_MAX;
  EXPECT_TRUE(record.AddAdTicket(5));
  EXPECT_TRUE(record.AddHintFindout(5));
  record.AddAchievementPoint(5);
  record.AddWatchADForGoldCount();
  record.SaveTipProgress("7", 5);
  // A new ghost adds its extra one as well, so even the first save has to be limited: INT32_MAX +
  // 1 stays INT32_MAX.
  record.SaveTipProgress("8", INT32_MAX);
  EXPECT_EQ(record.adTicket, INT32_MAX);
  EXPECT_EQ(record.hintFindout, INT32_MAX);
  EXPECT_EQ(record.achievementPoint, INT32_MAX);
  EXPECT_EQ(record.watchADForGoldCount, INT32_MAX);
  EXPECT_EQ(record.ghostData.at("7"), INT32_MAX);
  EXPECT_EQ(record.ghostData.at("8"), INT32_MAX);
  // The lower end is limited in the same way.
  record.achievementPoint = INT32_MIN;
  record.AddAchievementPoint(-1);
  EXPECT_EQ(record.achievementPoint, INT32_MIN);
}

TEST_F(CountersTest, EveryStampAndFlagMarksTheRecord) {
  At(kDec11At10);
  struct Case {
    const char* name;
    std::function<void(vh::PlayerData&)> change;
    std::function<bool(const vh::PlayerData&)> changed;
  };
  // Stamps taken from the clock are stored in seconds, the test time of 1796983200000 ms divided
  // by 1000; times passed in by the caller, 42 and 43, are stored as given.
  const Case cases[] = {
      {"review dialog", [](vh::PlayerData& r) { r.SetReviewDialog(); },
       [](const vh::PlayerData& r) { return r.showReviewDialog; }},
      {"unlock all", [](vh::PlayerData& r) { r.SetUnlockAll(true); }, [](const vh::PlayerData& r) { return r.unlockAll; }},
      {"auto stamina stamp", [](vh::PlayerData& r) { r.SetLastAutoStaminaUpdate(); },
       [](const vh::PlayerData& r) { return r.lastAutoStaminaUpdate == 1796983200; }},
      {"share session", [](vh::PlayerData& r) { r.SetWxShareSessionTime(); },
       [](const vh::PlayerData& r) { return r.wxShareSessionTime == 1796983200; }},
      {"share timeline", [](vh::PlayerData& r) { r.SetWxShareTimelineTime(); },
       [](const vh::PlayerData& r) { return r.wxShareTimelineTime == 1796983200; }},
      {"auto coin", [](vh::PlayerData& r) { r.SetAutoCoinTime(42); },
       [](const vh::PlayerData& r) { return r.getAutoCoinTime == 42; }},
      {"lucky spin", [](vh::PlayerData& r) { r.SetVipLuckSpinTime(43); },
       [](const vh::PlayerData& r) { return r.luckySpinTime == 43; }},
      {"watched adverts", [](vh::PlayerData& r) { r.AddWatchADForGoldCount(); },
       [](const vh::PlayerData& r) { return r.watchADForGoldCount == 1; }},
      {"achievement points", [](vh::PlayerData& r) { r.AddAchievementPoint(5); },
       [](const vh::PlayerData& r) { return r.achievementPoint == 5; }},
      {"last scene", [](vh::PlayerData& r) { r.SetLastSceneId(0); },
       [](const vh::PlayerData& r) { return r.lastSceneId == 0; }},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh record, so the dirty mark can only come from the one change under
    // test.
    vh::PlayerData r;
    c.change(r);
    EXPECT_TRUE(c.changed(r)) << c.name;
    EXPECT_TRUE(r.IsDirty()) << c.name;
  }
  // These setters leave a fresh record unmarked when given these values, while a new scene id such
  // as 2001 marks it.
  vh::PlayerData r;
  r.SetLastMasterSceneId(-1);
  r.SetLastNoramlSceneId(-1);
  r.SetLastPlayerMakerSceneId(0);
  r.SetLastSceneWindowFlag(true);
  EXPECT_FALSE(r.IsDirty());
  r.SetLastMasterSceneId(2001);
  EXPECT_TRUE(r.IsDirty());
}

}  // namespace
