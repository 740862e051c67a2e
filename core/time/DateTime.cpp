/*
 * Stores a moment as one count of milliseconds and derives the calendar fields from it on demand.
 * The count is split into whole days, which the civil-date helpers convert, and a remainder within
 * the day. Conversions between clocks shift the count by the device's UTC offset and change the
 * kind.
 */
#include "core/time/DateTime.h"

#include <cstdio>

#include "platform/loop/ClockSource.h"

namespace vh {
namespace {

constexpr std::int64_t kMillisPerDay = 86400000;

// Rounds down where C++ division rounds toward zero, so moments before 1970 land on the right day:
// -1 ms is day -1 with 86399999 ms left, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969 with
  // day-of-year 306, giving 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // The divisions take out the leap days, so that the last day of a leap year does not spill into
  // the next year.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month 0 is March, so 10 and 11 are January and February and belong to the next calendar year,
  // hence the added 1.
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
  // Ranges are not checked; excess days and hours carry over, so January 32 becomes February 1.
  // The 60LL keeps the sum in 64 bits.
  const std::int64_t days = DaysFromCivil(year, month, day);
  return DateTime(days * kMillisPerDay + ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond, kind);
}

std::int64_t DateTime::MillisOfDay() const { return FloorMod(mMillis, kMillisPerDay); }
int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(mMillis, kMillisPerDay)).year); }
int DateTime::Month() const { return CivilFromDays(FloorDiv(mMillis, kMillisPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(mMillis, kMillisPerDay)).day; }
int DateTime::Hour() const { return static_cast<int>(MillisOfDay() / 3600000); }
int DateTime::Minute() const { return static_cast<int>(MillisOfDay() / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>(MillisOfDay() / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(MillisOfDay() % 1000); }

DayOfWeek DateTime::dayOfWeek() const {
  // 1970-01-01 was a Thursday.
  return static_cast<DayOfWeek>(FloorMod(FloorDiv(mMillis, kMillisPerDay) + 4, 7));
}

// An unspecified moment is treated as UTC here.
DateTime DateTime::ToLocalTime() const {
  if (mKind == DateTimeKind::Local) return *this;
  const std::int64_t offset = engine::WallClock::UtcOffsetSeconds(FloorDiv(mMillis, 1000));
  return DateTime(mMillis + offset * 1000, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  // An unspecified moment keeps its count and is only relabelled as Utc.
  if (mKind != DateTimeKind::Local) return DateTime(mMillis, DateTimeKind::Utc);
  // The offset that applies at the UTC instant the wall time maps to; a second look settles
  // wall times near a daylight-saving change.
  const std::int64_t wallSeconds = FloorDiv(mMillis, 1000);
  // The first guess reads the wall time as if it were UTC. At a steady +2 hours, wall second 7200
  // gives offset 7200, the second look at 0 agrees, and the result is 0.
  std::int64_t offset = engine::WallClock::UtcOffsetSeconds(wallSeconds);
  offset = engine::WallClock::UtcOffsetSeconds(wallSeconds - offset);
  return DateTime(mMillis - offset * 1000, DateTimeKind::Utc);
}

// Milliseconds and the kind are left out, so the text alone does not restore the moment.
std::string DateTime::ToString() const {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
  return text;
}

}  // namespace vh
