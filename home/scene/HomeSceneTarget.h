#pragma once
// The switch target of the home scene. The home scene is not built yet: nothing is loaded.
#include "core/switch/ISwitchTarget.h"

namespace vh {

class HomeSceneTarget final : public ISwitchTarget {
 public:
  explicit HomeSceneTarget(int targetSceneId) : mTargetSceneId(targetSceneId) {}

  WaitReturn Preload() override { return WaitReturn::Continue; }
  WaitReturn Postload() override { return WaitReturn::Continue; }
  void Release() override {}
  TargetType Type() const override { return TargetType::None; }
  void SetParam(const SwitchParams&) override {}

  int TargetSceneId() const { return mTargetSceneId; }

 private:
  int mTargetSceneId;
};

}  // namespace vh
