#pragma once
// A calendar moment to the millisecond, on the UTC clock or on the local wall clock.
#include <cstdint>
#include <string>

#include "core/time/DayOfWeek.h"

namespace vh {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  DateTime() = default;
  // Milliseconds since 1970-01-01 00:00 on the moment's own clock.
  DateTime(std::int64_t millis, DateTimeKind kind) : mMillis(millis), mKind(kind) {}
  static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                            DateTimeKind kind);

  std::int64_t millis() const { return mMillis; }
  DateTimeKind kind() const { return mKind; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DayOfWeek dayOfWeek() const;
  // Milliseconds since the start of the moment's day.
  std::int64_t MillisOfDay() const;

  DateTime AddMillis(std::int64_t millis) const { return DateTime(mMillis + millis, mKind); }
  DateTime AddDays(std::int64_t days) const { return AddMillis(days * 86400000); }
  // The start of the moment's day on the same clock.
  DateTime Date() const { return AddMillis(-MillisOfDay()); }

  // Conversions with the device time zone's offset at the instant (daylight saving included).
  // A local moment is returned unchanged by ToLocalTime, a UTC or unspecified one by ToUniversalTime.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const;

 private:
  std::int64_t mMillis = 0;
  DateTimeKind mKind = DateTimeKind::Unspecified;
};

}  // namespace vh
