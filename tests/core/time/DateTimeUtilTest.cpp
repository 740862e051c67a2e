/*
 * Pins down DateTimeUtil's results for clock readings, week differences, formatting and
 * conversions. The fixture sets the game's clock and its offset from UTC, so a test chooses both
 * the instant and the local zone before it asks. Many expected values are built from
 * kWednesdayNoonUtc and whole hours and days, with the offset subtracted where a local time has to
 * become a UTC stamp.
 */
#include "core/time/DateTimeUtil.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vh {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
// 2026-01-07 12:00:00 UTC, a Wednesday.
constexpr std::int64_t kWednesdayNoonUtc = 1767787200;

class DateTimeUtilTest : public ::testing::Test {
 protected:
  // Takes the instant in milliseconds and the offset in seconds east of UTC, so 28800 is +8 h.
  void At(std::int64_t unixMillis, std::int32_t offset = 0) {
    game.clock().SetUnixMillis(unixMillis);
    game.clock().SetUtcOffset(offset);
  }
  vhtest::TestGame game;
};

TEST_F(DateTimeUtilTest, TimeStampRoundsHalfToEven) {
  struct Case {
    std::int64_t millis;
    std::int64_t seconds;
  };
  // Halves go to the even second: 43200.5 s gives 43200 and 43201.5 s gives 43202; below zero,
  // -0.5 s gives 0 and -1.5 s gives -2.
  const Case cases[] = {{43200500, 43200}, {43201500, 43202}, {43200499, 43200}, {43200501, 43201},
                        {-500, 0},         {-1500, -2},       {-1, 0},           {999, 1}};
  for (const Case& c : cases) {
    At(c.millis);
    EXPECT_EQ(DateTimeUtil::GetTimeStamp(), c.seconds) << c.millis;
    EXPECT_EQ(DateTimeUtil::GetTimeStampMillisecond(), c.millis);
  }
}

TEST_F(DateTimeUtilTest, LocalTodayIsTheLocalMidnightForPositiveAndNegativeOffsets) {
  struct Case {
    std::int64_t now;
    std::int32_t offset;
    std::int64_t midnight;
  };
  const Case cases[] = {
      // 1970-01-02 17:00 UTC is local 1970-01-03 01:00 at +8 h; that day began 1970-01-02 16:00 UTC.
      {kDay + 17 * kHour, 28800, kDay + 16 * kHour},
      // At -5 h, 2026-01-07 03:00 UTC is local 2026-01-06 22:00; that day began 2026-01-06 05:00 UTC.
      {kWednesdayNoonUtc - 9 * kHour, -18000, kWednesdayNoonUtc - 12 * kHour - kDay + 5 * kHour},
      {kWednesdayNoonUtc, 0, kWednesdayNoonUtc - 12 * kHour},
  };
  for (const Case& c : cases) {
    At(c.now * 1000, c.offset);
    EXPECT_EQ(DateTimeUtil::GetLocalTodayTimeStamp(), c.midnight) << c.now << " " << c.offset;
    EXPECT_EQ(DateTimeUtil::GetLocalTimeZoneOffset(), c.offset);
  }
}

TEST_F(DateTimeUtilTest, WeekDifferencesFromAWednesdayNoon) {
  struct Case {
    DayOfWeek dw;
    bool isStart;
    std::int64_t seconds;
  };
  // Without isStart the count runs to the end of the next such day, today included: from Wednesday
  // noon 12 h to midnight, and 5 days more to the end of Monday. With isStart it stays inside the
  // current week, which begins on Monday, so Monday and Tuesday are over and give 0, while Sunday
  // is still to come.
  const Case cases[] = {
      {DayOfWeek::Wednesday, false, 12 * kHour},         {DayOfWeek::Wednesday, true, 12 * kHour},
      {DayOfWeek::Monday, false, 5 * kDay + 12 * kHour}, {DayOfWeek::Monday, true, 0},
      {DayOfWeek::Sunday, false, 4 * kDay + 12 * kHour}, {DayOfWeek::Sunday, true, 4 * kDay + 12 * kHour},
      {DayOfWeek::Tuesday, true, 0},                     {DayOfWeek::Saturday, false, 3 * kDay + 12 * kHour},
  };
  for (std::int32_t offset : {0, 28800, -18000}) {
    At(0, offset);
    // Subtracting the offset keeps the local time at Wednesday noon, so one table serves the three
    // zones.
    const std::string stamp = std::to_string(kWednesdayNoonUtc - offset);  // local Wednesday noon
    for (const Case& c : cases)
      EXPECT_EQ(DateTimeUtil::GetDValueWeekTime(stamp, c.dw, c.isStart), c.seconds)
          << static_cast<int>(c.dw) << " " << c.isStart << " offset " << offset;
  }
  // The stamp 0 gives 0 rather than the time left until the end of a Monday in 1970.
  EXPECT_EQ(DateTimeUtil::GetDValueWeekTime("0", DayOfWeek::Monday, false), 0);
}

TEST_F(DateTimeUtilTest, WeekDifferenceCountsTheHourLostToDaylightSaving) {
  // +1 h until Sunday 2026-03-29 01:00 UTC, +2 h after: that Sunday has 23 local hours.
  const std::int64_t change = 1774746000;
  game.clock().SetUtcOffsetRule([change](std::int64_t t) { return t < change ? 3600 : 7200; });
  const std::int64_t saturdayNoonLocal = change - 13 * kHour - 3600;  // Saturday 12:00 at +1 h
  // 12 h are left of Saturday and 23 h make up the short Sunday, 35 h together; counting days of
  // 24 h would give 36.
  EXPECT_EQ(DateTimeUtil::GetDValueWeekTime(std::to_string(saturdayNoonLocal), DayOfWeek::Sunday, false),
            12 * kHour + 23 * kHour);
}

TEST_F(DateTimeUtilTest, WeekDifferenceOfTextThatIsNoNumberIsZeroAndLogged) {
  vhtest::LogCapture log;
  // The text 12x shows that the whole string has to be a number; nan and 1e300 are numeric forms
  // that still cannot be a stamp.
  for (const char* text : {"", "abc", "12x", "nan", "1e300"})
    EXPECT_EQ(DateTimeUtil::GetDValueWeekTime(text, DayOfWeek::Monday, false), 0) << text;
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 5);
}

TEST_F(DateTimeUtilTest, ChildPlayTimeIsStrictlyBetweenEightAndTwentyTwoLocal) {
  struct Case {
    std::int64_t localSecondOfDay;
    bool allowed;
  };
  const Case cases[] = {{8 * kHour, false}, {8 * kHour + 1, true}, {22 * kHour - 1, true},
                        {22 * kHour, false}, {0, false},           {15 * kHour, true}};
  const std::int64_t localMidnightUtc = kWednesdayNoonUtc - 12 * kHour - 28800;  // at +8 h
  for (const Case& c : cases) {
    At((localMidnightUtc + c.localSecondOfDay) * 1000, 28800);
    EXPECT_EQ(DateTimeUtil::CheckChildPlayTime(), c.allowed) << c.localSecondOfDay;
  }
  At((localMidnightUtc + 8 * kHour) * 1000 + 1, 28800);
  EXPECT_TRUE(DateTimeUtil::CheckChildPlayTime());  // a millisecond past eight
}

TEST(SecondToTimeTest, ShowsHoursMinutesAndSecondsWithoutWrappingDays) {
  EXPECT_EQ(DateTimeUtil::SecondToTime(3725), "1:2:5");
  EXPECT_EQ(DateTimeUtil::SecondToTime(90000), "25:0:0");
  EXPECT_EQ(DateTimeUtil::SecondToTime(0), "0:0:0");
  EXPECT_EQ(DateTimeUtil::SecondToTime(-3725), "-1:2:5");
  // The magnitude 2147483648 does not fit in a signed 32-bit integer: 596523 h leave 848 s, which
  // is 14 min 8 s.
  EXPECT_EQ(DateTimeUtil::SecondToTime(INT32_MIN), "-596523:14:8");
}

TEST_F(DateTimeUtilTest, ConversionsUseTheLocalOffsetAtTheInstant) {
  At(0, 28800);
  const DateTime local = DateTimeUtil::ConvertTimestampToDateTime(kDay + 17 * kHour);
  EXPECT_EQ(local.kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToString(), "1970-01-03 01:00:00");
  EXPECT_EQ(DateTimeUtil::GetTimeStamp(local), kDay + 17 * kHour);
  // A Utc value is taken as it stands, while the Local one above had its 8 h removed.
  EXPECT_EQ(DateTimeUtil::GetTimeStamp(DateTime::FromCivil(1970, 1, 3, 1, 0, 0, 0, DateTimeKind::Utc)),
            2 * kDay + kHour);
  EXPECT_EQ(DateTimeUtil::GetLocalTimeStamp(DateTime::FromCivil(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc)), 28801);
  // The text counts milliseconds; the trailing 999 are cut off, not rounded up to the next second.
  EXPECT_EQ(DateTimeUtil::LongDateTimeToDateTimeString("1767787200999"), "2026-01-07 20:00:00");

  vhtest::LogCapture log;
  EXPECT_EQ(DateTimeUtil::LongDateTimeToDateTimeString("soon"), "");
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
}

TEST_F(DateTimeUtilTest, DestineTimeIsCutTo32Bits) {
  At(kWednesdayNoonUtc * 1000);
  EXPECT_EQ(DateTimeUtil::GetDValueDestineTime(kWednesdayNoonUtc - 90), 90);
  EXPECT_EQ(DateTimeUtil::GetDValueDestineTime(kWednesdayNoonUtc + 5), -5);
  // The difference is 2^32 + 7, of which the low 32 bits, 7, remain.
  EXPECT_EQ(DateTimeUtil::GetDValueDestineTime(kWednesdayNoonUtc - (std::int64_t{1} << 32) - 7), 7);
}

}  // namespace
}  // namespace vh
