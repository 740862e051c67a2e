/*
 * Answers what time it is, either from the operating system or from a clock stepped by hand.
 * WallClock looks its source up on each call: the current Runtime's clock first, then the
 * installed fallback, then a system clock built on first use. Readings can therefore change source
 * when a Runtime starts or ends.
 */
#include "platform/loop/ClockSource.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/loop/Runtime.h"

namespace engine {

double SystemClockSource::RealSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClockSource::UnixMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t SystemClockSource::UtcOffsetSeconds(std::int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

void ManualClockSource::Advance(double seconds) {
  mRealSeconds += seconds;
  mMillisRemainder += seconds * 1000.0;
  // Only whole milliseconds reach the wall clock and the fraction is carried over. Three steps of
  // 0.0004 s leave 0.4, then 0.8, then reach 1.2, which adds 1 ms and keeps 0.2.
  double whole = std::floor(mMillisRemainder);
  mUnixMillis += static_cast<std::int64_t>(whole);
  mMillisRemainder -= whole;
}

void ManualClockSource::SetUtcOffset(std::int32_t seconds) {
  mOffsetRule = [seconds](std::int64_t) { return seconds; };
}

std::int32_t ManualClockSource::UtcOffsetSeconds(std::int64_t unixSeconds) {
  return mOffsetRule ? mOffsetRule(unixSeconds) : 0;
}

namespace {
IClockSource* gFallback = nullptr;
}

// Held as a bare pointer, so the source must outlive its use here; null brings back the system
// clock.
void WallClock::SetFallbackSource(IClockSource* source) { gFallback = source; }

IClockSource& WallClock::Source() {
  if (Runtime* runtime = Runtime::Current()) return runtime->clock();
  if (gFallback) return *gFallback;
  static SystemClockSource system;
  return system;
}

std::int64_t WallClock::UnixMillis() { return Source().UnixMillis(); }
std::int32_t WallClock::UtcOffsetSeconds(std::int64_t unixSeconds) { return Source().UtcOffsetSeconds(unixSeconds); }

}  // namespace engine
