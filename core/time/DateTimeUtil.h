#pragma once
// Time helpers over the injectable wall clock. Time stamps are signed 64-bit Unix seconds (UTC).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"
#include "core/time/DayOfWeek.h"

namespace vh {

class DateTimeUtil {
 public:
  static constexpr std::int64_t oneDayTimestamps = 86400;

  // Now, to the nearest whole second (an exact half goes to the even second).
  static std::int64_t GetTimeStamp();
  // A local date-time is converted to UTC first; a UTC or unspecified one is taken as UTC.
  static std::int64_t GetTimeStamp(const DateTime& date);
  static std::int64_t GetLocalTimeStamp(const DateTime& date, int timeZoneOffset);
  static std::int64_t GetLocalTimeStamp(const DateTime& date);
  // The device time zone's offset from UTC now, in seconds, daylight saving included.
  static int GetLocalTimeZoneOffset();
  static std::int64_t GetTimeStampMillisecond();
  // The stamp at which the current local day began.
  static std::int64_t GetLocalTodayTimeStamp();
  // Seconds since the stamp, cut to 32 bits.
  static int GetDValueDestineTime(std::int64_t timestamp);
  // Seconds from the moment to the local midnight that ends weekday dw of its Monday-to-Sunday
  // week, or of the next week when that day has passed and isStart is false; 0 when past.
  static std::int64_t GetDValueWeekTime(std::string_view unixTimeStamp, DayOfWeek dw, bool isStart);
  static DateTime ConvertTimestampToDateTime(std::int64_t timeStamp);
  // Decimal Unix milliseconds as local "yyyy-MM-dd HH:mm:ss"; empty for text that is no number.
  static std::string LongDateTimeToDateTimeString(std::string_view longDateTime);
  // A duration as "hours:minutes:seconds" without leading zeros; hours are not wrapped at a day.
  static std::string SecondToTime(int time);
  // True strictly after 08:00:00 and strictly before 22:00:00 local time today.
  static bool CheckChildPlayTime();
};

}  // namespace vh
