#pragma once
#include "core/switch/SwitchParams.h"
#include "core/switch/TargetType.h"

namespace vh {

// What a switch shows next; polled while the loading window covers the screen.
class ISwitchTarget {
 public:
  virtual ~ISwitchTarget() = default;
  virtual WaitReturn Preload() = 0;
  virtual WaitReturn Postload() = 0;
  virtual void Release() = 0;
  virtual TargetType Type() const = 0;
  virtual void SetParam(const SwitchParams& param) = 0;
};

}  // namespace vh
