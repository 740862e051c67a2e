#pragma once
// The switch target of the next sub-scene of a run: loads it and hands the run's data to the
// scene's mode logic before the scene starts.
#include <memory>

#include "scene/loading/IModeData.h"
#include "scene/loading/SceneTargetBase.h"

namespace vh {

inline constexpr const char* kModeSceneNotFound = "No found sceneId:";

class ModeSwitchTarget final : public SceneTargetBase {
 public:
  ModeSwitchTarget(std::shared_ptr<IModeData> data, FadeInAction onFadeInFunc);

  WaitReturn Preload() override;

  const std::shared_ptr<IModeData>& ModeData() const { return mData; }

 private:
  std::shared_ptr<IModeData> mData;
  FadeInAction mOnFadeInFunc;
};

}  // namespace vh
