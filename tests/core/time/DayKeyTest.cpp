#include "core/time/DayKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/TestGame.h"

namespace vh {
namespace {

// Local midnight starting a day, given as the UTC stamp of that civil date at offset 0.
std::int64_t MidnightMillis(int year, int month, int day) {
  return DateTime::FromCivil(year, month, day, 0, 0, 0, 0, DateTimeKind::Utc).millis();
}

TEST(DayKeyTest, KeysAreZeroPaddedSoElevenJanuaryAndFirstNovemberDiffer) {
  struct Case {
    int year, month, day;
    const char* key;
    const char* oldForm;
  };
  const Case cases[] = {{2021, 1, 11, "20210111", "2021111"},
                        {2021, 11, 1, "20211101", "2021111"},
                        {2021, 3, 15, "20210315", "2021315"},
                        {2021, 12, 31, "20211231", "20211231"}};
  for (const Case& c : cases) {
    const DateTime date = DateTime::FromCivil(c.year, c.month, c.day, 13, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DayKey::Of(date), c.key);
    EXPECT_EQ(DayKey::OldFormOf(date), c.oldForm);
  }
}

TEST(DayKeyTest, TodayFollowsTheLocalDateNotTheUtcOne) {
  vhtest::TestGame game;
  // 2021-01-10 20:00 UTC is already 11 January at +8 h.
  game.clock().SetUnixMillis(MidnightMillis(2021, 1, 10) + 20 * 3600000LL);
  game.clock().SetUtcOffset(28800);
  EXPECT_EQ(DayKey::Today(), "20210111");
  game.clock().SetUtcOffset(0);
  EXPECT_EQ(DayKey::Today(), "20210110");
}

TEST(DayKeyTest, StoredKeysThatNameToday) {
  vhtest::TestGame game;
  game.clock().SetUtcOffset(0);
  struct Case {
    int month, day;
    const char* stored;
    bool today;
  };
  const Case cases[] = {
      {1, 11, "20210111", true},   {1, 11, "2021111", true},   // the old form equal to today's old form
      {11, 1, "2021111", true},    {11, 1, "20210111", false},  // the new key tells the two days apart
      {1, 11, "20211101", false},  {3, 15, "2021315", true},   {3, 15, "2021314", false},
      {3, 15, "", false},          {3, 15, "0", false},
  };
  for (const Case& c : cases) {
    game.clock().SetUnixMillis(MidnightMillis(2021, c.month, c.day) + 9 * 3600000LL);
    EXPECT_EQ(DayKey::IsToday(c.stored), c.today) << c.month << "/" << c.day << " " << c.stored;
  }
}

}  // namespace
}  // namespace vh
