/*
 * Estimates how fast network time runs against the device clock and scales stamps and frame steps
 * by that rate. UpdateTime takes a first pair of network and local stamps, then divides the growth
 * of one by the growth of the other at each later sample. Initial must come first, as it creates
 * the client that UpdateTime asks.
 */
#include "core/time/NTPSystem.h"

#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "platform/loop/Time.h"

namespace vh {

void NTPSystem::Initial() {
  mNetTime = std::make_unique<NetTime>(gNtpServers);
  mTimeRate = 1.0;
}

std::int64_t NTPSystem::TimeStamp() const {
  const double now = static_cast<double>(DateTimeUtil::GetTimeStamp());
  const double pre = static_cast<double>(mPreLocalTime);
  // Scales just the time since the last accepted sample: sample at 1000, now 1100 and rate 1.5
  // give 1150.
  return static_cast<std::int64_t>(pre + mTimeRate * (now - pre));
}

float NTPSystem::DeltaTime() const { return static_cast<float>(engine::Time::deltaTime() * mTimeRate); }

bool NTPSystem::Sample(const NetTimeWait& wait, std::int64_t& net, std::int64_t& local) const {
  if (!wait.Succeeded()) return false;
  net = mNetTime->LastTimeStamp();
  local = DateTimeUtil::GetTimeStamp();
  return true;
}

engine::Task NTPSystem::UpdateTime() {
  if (!mNetTime) {
    engine::Debug::LogError("NTPSystem.UpdateTime before Initial.");
    co_return;
  }
  std::int64_t net = 0, local = 0;
  for (;;) {
    auto wait = mNetTime->GetTime();
    co_await wait;
    // Fills the starting pair directly; a failed sample leaves both fields untouched.
    if (Sample(*wait, mPreNetTime, mPreLocalTime)) break;
    co_await engine::WaitForSecondsRealtime(UpdateInteral);
  }
  co_await engine::WaitForSecondsRealtime(1.0);
  bool first = true;
  for (;;) {
    auto wait = mNetTime->GetTime();
    co_await wait;
    // Equal local stamps would divide by zero. A skipped sample keeps the old pair, so the next
    // rate covers a longer span.
    if (Sample(*wait, net, local) && local != mPreLocalTime) {
      // The first rate is taken in single precision, later ones in double.
      if (first) {
        mTimeRate = static_cast<float>(net - mPreNetTime) / static_cast<float>(local - mPreLocalTime);
      } else {
        mTimeRate = static_cast<double>(net - mPreNetTime) / static_cast<double>(local - mPreLocalTime);
      }
      first = false;
      mPreNetTime = net;
      mPreLocalTime = local;
    }
    co_await engine::WaitForSecondsRealtime(UpdateInteral);
  }
}

}  // namespace vh
