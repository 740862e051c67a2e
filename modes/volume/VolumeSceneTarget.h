#pragma once
// The switch targets of the screaming run: VolumeSceneTarget loads the sub-scene at the run's
// position (and marks the main scene as the last played), VolumeSubSceneTarget a given one.
// Both brief the scene's mode logic with the run; failures end as the scene targets do.
#include <memory>

#include "modes/volume/VolumeData.h"
#include "scene/loading/SceneTargetBase.h"

namespace vh {

class VolumeSceneTarget : public SceneTargetBase {
 public:
  explicit VolumeSceneTarget(const std::shared_ptr<VolumeData>& data) : VolumeSceneTarget(data, data->GetCurrentSceneId(), true) {}

  WaitReturn Preload() override;

 protected:
  VolumeSceneTarget(std::shared_ptr<VolumeData> data, int sceneId, bool mainTarget)
      : SceneTargetBase(sceneId), mVolumeData(std::move(data)), mMainTarget(mainTarget) {}

 private:
  std::shared_ptr<VolumeData> mVolumeData;
  bool mMainTarget;
};

class VolumeSubSceneTarget final : public VolumeSceneTarget {
 public:
  VolumeSubSceneTarget(std::shared_ptr<VolumeData> data, int targetSceneId) : VolumeSceneTarget(std::move(data), targetSceneId, false) {}
};

}  // namespace vh
