/*
 * Converts between Unix stamps, date-times and display text, and answers questions about the local
 * day and week. The present is read from the wall clock; a moment is made local, by conversion or
 * by adding the zone offset, before its day, weekday or hour is used, and GetTimeStamp turns the
 * result back into UTC seconds. No state is kept between calls, so they need no order. Text that
 * cannot be parsed is logged and answered with 0 or an empty string.
 */
#include "core/time/DateTimeUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"

namespace vh {
namespace {

// Milliseconds to seconds, to the nearest, an exact half to the even second.
std::int64_t RoundMillisToSeconds(std::int64_t millis) {
  std::int64_t seconds = millis / 1000;
  std::int64_t rest = millis % 1000;
  // Division truncates toward zero, so a negative remainder is moved into 0..999 and the second
  // lowered to match: -1500 splits into -1 and -500, becomes -2 and 500, and stays at the even -2.
  if (rest < 0) {
    rest += 1000;
    --seconds;
  }
  if (rest > 500 || (rest == 500 && (seconds & 1) != 0)) ++seconds;
  return seconds;
}

// Weekday number Monday 1 to Sunday 7.
int WeekdayNumber(DayOfWeek day) { return day == DayOfWeek::Sunday ? 7 : static_cast<int>(day); }

}  // namespace

std::int64_t DateTimeUtil::GetTimeStamp() { return RoundMillisToSeconds(engine::WallClock::UnixMillis()); }

std::int64_t DateTimeUtil::GetTimeStamp(const DateTime& date) {
  return RoundMillisToSeconds(date.ToUniversalTime().millis());
}

std::int64_t DateTimeUtil::GetLocalTimeStamp(const DateTime& date, int timeZoneOffset) {
  return GetTimeStamp(date) + timeZoneOffset;
}

std::int64_t DateTimeUtil::GetLocalTimeStamp(const DateTime& date) {
  return GetLocalTimeStamp(date, GetLocalTimeZoneOffset());
}

int DateTimeUtil::GetLocalTimeZoneOffset() {
  return static_cast<int>(engine::WallClock::UtcOffsetSeconds(engine::WallClock::UnixSeconds()));
}

// Not rounded, so GetTimeStamp can be one ahead of this value divided by 1000: at 1700 ms it
// already answers 2.
std::int64_t DateTimeUtil::GetTimeStampMillisecond() { return engine::WallClock::UnixMillis(); }

std::int64_t DateTimeUtil::GetLocalTodayTimeStamp() {
  const std::int64_t now = GetTimeStamp();
  const std::int64_t local = now + GetLocalTimeZoneOffset();
  // Floored, so a local time before 1970 still finds the midnight before it.
  std::int64_t intoDay = local % oneDayTimestamps;
  if (intoDay < 0) intoDay += oneDayTimestamps;
  // Subtracting from the UTC stamp keeps the result in UTC: now 100000 with offset 3600 is local
  // 103600, 17200 into the day, so the day began at 82800.
  return now - intoDay;
}

// A stamp in the future gives a negative count: now 100 and stamp 160 yield -60.
int DateTimeUtil::GetDValueDestineTime(std::int64_t timestamp) {
  // Unsigned arithmetic: any pair of stamps wraps instead of overflowing.
  return static_cast<int>(static_cast<std::uint64_t>(GetTimeStamp()) - static_cast<std::uint64_t>(timestamp));
}

std::int64_t DateTimeUtil::GetDValueWeekTime(std::string_view unixTimeStamp, DayOfWeek dw, bool isStart) {
  if (unixTimeStamp == "0") return 0;
  double seconds = 0.0;
  const char* end = unixTimeStamp.data() + unixTimeStamp.size();
  auto [ptr, error] = std::from_chars(unixTimeStamp.data(), end, seconds);
  // The whole text must be a number, fractions allowed. The bound of 1e15 keeps the product with
  // 1000 inside 64 bits for llround.
  if (error != std::errc() || ptr != end || !std::isfinite(seconds) || std::fabs(seconds) > 1e15) {
    engine::Debug::LogError("GetDValueWeekTime: not a time stamp: " + std::string(unixTimeStamp));
    return 0;
  }
  const DateTime t = DateTime(std::llround(seconds * 1000.0), DateTimeKind::Utc).ToLocalTime();
  const DateTime endOfDay = t.Date().AddDays(1);
  // Counting Sunday as 7 puts it at the end of the week: from a Wednesday, Sunday is 7 - 3 = 4
  // days ahead, Monday 1 - 3 = -2.
  int delta = WeekdayNumber(dw) - WeekdayNumber(t.dayOfWeek());
  // With isStart false, that Monday becomes -2 + 7 = 5 days ahead; with isStart true it stays in
  // the past and the result is 0.
  if (!isStart && delta < 0) delta += 7;
  const DateTime target = endOfDay.AddDays(delta);
  const std::int64_t difference = GetTimeStamp(target) - GetTimeStamp(t);
  return difference > 0 ? difference : 0;
}

DateTime DateTimeUtil::ConvertTimestampToDateTime(std::int64_t timeStamp) {
  return DateTime(timeStamp * 1000, DateTimeKind::Utc).ToLocalTime();
}

std::string DateTimeUtil::LongDateTimeToDateTimeString(std::string_view longDateTime) {
  std::int64_t millis = 0;
  const char* end = longDateTime.data() + longDateTime.size();
  auto [ptr, error] = std::from_chars(longDateTime.data(), end, millis);
  if (error != std::errc() || ptr != end || std::llabs(millis) > 253402300799999LL) {
    engine::Debug::LogError("LongDateTimeToDateTimeString: not a time in milliseconds: " + std::string(longDateTime));
    return {};
  }
  return DateTime(millis, DateTimeKind::Utc).ToLocalTime().ToString();
}

std::string DateTimeUtil::SecondToTime(int time) {
  // Widened first, because the lowest int has no positive counterpart in 32 bits. The sign is
  // written once in front: -3725 gives "-1:2:5".
  const std::int64_t whole = time;
  const std::int64_t magnitude = whole < 0 ? -whole : whole;
  std::string text = whole < 0 ? "-" : "";
  text += std::to_string(magnitude / 3600) + ":" + std::to_string(magnitude / 60 % 60) + ":" +
          std::to_string(magnitude % 60);
  return text;
}

bool DateTimeUtil::CheckChildPlayTime() {
  const DateTime now = DateTime(engine::WallClock::UnixMillis(), DateTimeKind::Utc).ToLocalTime();
  const std::int64_t intoDay = now.MillisOfDay();
  return intoDay > 8 * 3600000LL && intoDay < 22 * 3600000LL;
}

}  // namespace vh
