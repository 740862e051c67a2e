#pragma once
// A composite target: its parts load together, preloaded last to first and post-loaded first
// to last, and are released last to first.
#include <memory>
#include <vector>

#include "core/switch/ISwitchTarget.h"

namespace vh {

class MultiTarget final : public ISwitchTarget {
 public:
  explicit MultiTarget(std::vector<std::shared_ptr<ISwitchTarget>> targets);

  WaitReturn Preload() override;
  WaitReturn Postload() override;
  void Release() override;
  // A main-UI target when one of its parts is.
  TargetType Type() const override;
  void SetParam(const SwitchParams& param) override;

  const std::vector<std::shared_ptr<ISwitchTarget>>& Targets() const { return mTargets; }

 private:
  std::vector<std::shared_ptr<ISwitchTarget>> mTargets;
  std::vector<std::shared_ptr<ISwitchTarget>> mPending;
  std::vector<std::shared_ptr<ISwitchTarget>> mLoaded;
};

}  // namespace vh
