/*
 * Turns dates into text keys and compares a stored key with the local date, which is read from the
 * wall clock at each call.
 */
#include "core/time/DayKey.h"

#include <cstdio>

#include "platform/loop/ClockSource.h"

namespace vh {
namespace {

DateTime LocalNow() { return DateTime(engine::WallClock::UnixMillis(), DateTimeKind::Utc).ToLocalTime(); }

}  // namespace

std::string DayKey::Of(const DateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.Year(), date.Month(), date.Day());
  return text;
}

std::string DayKey::OldFormOf(const DateTime& date) {
  return std::to_string(date.Year()) + std::to_string(date.Month()) + std::to_string(date.Day());
}

std::string DayKey::Today() { return Of(LocalNow()); }

bool DayKey::IsToday(std::string_view stored) {
  // Read once, so both forms describe the same day even if midnight passes during the comparison.
  const DateTime now = LocalNow();
  return stored == Of(now) || stored == OldFormOf(now);
}

}  // namespace vh
