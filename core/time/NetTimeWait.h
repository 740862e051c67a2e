#pragma once
// The wait of one network-time request: ends when the reply has been taken or the request failed.
#include <atomic>
#include <memory>

#include "platform/loop/WaitObject.h"

namespace vh {

enum class NetTimeStatus { Pending, Succeeded, Failed };

class NetTimeWait final : public engine::WaitObject {
 public:
  explicit NetTimeWait(std::shared_ptr<const std::atomic<NetTimeStatus>> status) : mStatus(std::move(status)) {}

  bool KeepWaiting() override { return mStatus->load() == NetTimeStatus::Pending; }
  bool Succeeded() const { return mStatus->load() == NetTimeStatus::Succeeded; }
  bool Failed() const { return mStatus->load() == NetTimeStatus::Failed; }

 private:
  std::shared_ptr<const std::atomic<NetTimeStatus>> mStatus;
};

}  // namespace vh
