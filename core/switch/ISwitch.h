#pragma once
#include <memory>

#include "core/switch/ISwitchTarget.h"

namespace vh {

// The strategy of one switch: what happens in each phase of the loading window.
class ISwitch {
 public:
  using TargetPtr = std::shared_ptr<ISwitchTarget>;

  virtual ~ISwitch() = default;
  virtual WaitReturn OnBeginFadeIn(const TargetPtr& pre, const TargetPtr& target) = 0;
  virtual WaitReturn OnEndFadeIn(const TargetPtr& pre, const TargetPtr& target, const FadeInAction& onFadeInFunc) = 0;
  virtual WaitReturn OnBeginFadeOut(const TargetPtr& pre, const TargetPtr& target) = 0;
  virtual WaitReturn OnEndFadeOut(const TargetPtr& pre, const TargetPtr& target) = 0;
  virtual float MinLoadingTime() const = 0;
};

}  // namespace vh
