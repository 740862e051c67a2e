#pragma once
// Where the frame loop reads time from: the system, or a clock that tests step exactly.
#include <cstdint>
#include <functional>

namespace engine {

class IClockSource {
 public:
  virtual ~IClockSource() = default;
  // Monotonic seconds since an arbitrary start.
  virtual double RealSeconds() = 0;
  // Wall clock, Unix milliseconds (UTC).
  virtual std::int64_t UnixMillis() = 0;
  // Offset of the local time zone from UTC at that instant, daylight saving included.
  virtual std::int32_t UtcOffsetSeconds(std::int64_t unixSeconds) = 0;
};

class SystemClockSource final : public IClockSource {
 public:
  double RealSeconds() override;
  std::int64_t UnixMillis() override;
  std::int32_t UtcOffsetSeconds(std::int64_t unixSeconds) override;
};

// A clock that moves only when told: real and wall time advance together.
class ManualClockSource final : public IClockSource {
 public:
  explicit ManualClockSource(std::int64_t unixMillis = 1767225600000 /* 2026-01-01 UTC */)
      : mUnixMillis(unixMillis) {}

  void Advance(double seconds);
  void SetUnixMillis(std::int64_t value) { mUnixMillis = value; }
  void SetUtcOffset(std::int32_t seconds);
  void SetUtcOffsetRule(std::function<std::int32_t(std::int64_t unixSeconds)> rule) { mOffsetRule = std::move(rule); }

  double RealSeconds() override { return mRealSeconds; }
  std::int64_t UnixMillis() override { return mUnixMillis; }
  std::int32_t UtcOffsetSeconds(std::int64_t unixSeconds) override;

 private:
  double mRealSeconds = 0.0;
  double mMillisRemainder = 0.0;
  std::int64_t mUnixMillis;
  std::function<std::int32_t(std::int64_t)> mOffsetRule;
};

// The wall clock as the game reads it, from the current frame loop's clock source.
class WallClock {
 public:
  static std::int64_t UnixMillis();
  static std::int64_t UnixSeconds() { return UnixMillis() / 1000; }
  static std::int32_t UtcOffsetSeconds(std::int64_t unixSeconds);
  // The source read when no frame loop runs (tools); the system clock unless replaced.
  static void SetFallbackSource(IClockSource* source);
  static IClockSource& Source();
};

}  // namespace engine
