#pragma once
#include "platform/loop/WaitObject.h"

namespace vh {

// Scaled seconds counted down only in the frames in which it is asked.
class WaitForScaleSeconds final : public engine::WaitObject {
 public:
  explicit WaitForScaleSeconds(float seconds) : mSeconds(seconds) {}
  bool KeepWaiting() override;

 private:
  float mSeconds;
};

}  // namespace vh
