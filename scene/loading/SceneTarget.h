#pragma once
// The switch target of one scene. The scene runtime is not built yet: the target only reports
// the scene it was asked for.
#include "core/switch/ISwitchTarget.h"

namespace vh {

inline constexpr const char* kSceneNotFoundLog = "Not found sceneId: ";

class SceneTarget final : public ISwitchTarget {
 public:
  explicit SceneTarget(int targetSceneId) : mTargetSceneId(targetSceneId) {}

  WaitReturn Preload() override;
  WaitReturn Postload() override { return WaitReturn::Continue; }
  void Release() override {}
  TargetType Type() const override { return TargetType::None; }
  void SetParam(const SwitchParams&) override {}

  int TargetSceneId() const { return mTargetSceneId; }

 private:
  int mTargetSceneId;
};

}  // namespace vh
