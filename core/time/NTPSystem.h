#pragma once
// Manager that can measure the device clock's rate against network time and offer a
// drift-corrected stamp and frame step. Initial only prepares the client: nothing starts the
// measuring task, so the rate stays 1 and no time packet is sent unless UpdateTime is started.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/time/NetTime.h"
#include "platform/loop/Task.h"

namespace vh {

class NTPSystem final : public Singleton<NTPSystem>, public IManagerBase {
 public:
  // Real seconds between measurements.
  float UpdateInteral = 10.0f;
  // Asked in turn.
  static inline std::vector<std::string> gNtpServers = {"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org"};

  void Initial() override;
  void Release() override {}

  // The measuring loop; a failed request keeps the last rate and the next one asks the next host.
  engine::Task UpdateTime();

  std::int64_t TimeStamp() const;
  float DeltaTime() const;
  double TimeRate() const { return mTimeRate; }
  void SetTimeRate(double value) { mTimeRate = value; }

 private:
  // Measures once; false when the request failed.
  bool Sample(const NetTimeWait& wait, std::int64_t& net, std::int64_t& local) const;

  std::unique_ptr<NetTime> mNetTime;
  double mTimeRate = 1.0;
  std::int64_t mPreNetTime = 0;
  std::int64_t mPreLocalTime = 0;
};

}  // namespace vh
