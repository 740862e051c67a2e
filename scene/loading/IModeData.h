#pragma once
// The data of a run over several scenes, as its switch target and mode logic use it.
#include <memory>

#include "core/switch/ISwitchTarget.h"

namespace vh {

class SceneData;
class SceneInfo;

class IModeData {
 public:
  virtual ~IModeData() = default;
  // The run's main scene: its relation row lists the sub-scenes.
  virtual std::shared_ptr<const SceneInfo> MainSceneInfo() const = 0;
  // The main scene's record, which holds the run record.
  virtual SceneData* MainSceneData() const = 0;
  // The sub-scene the next target loads.
  virtual int CurrentSceneId() const = 0;
  // A target of the next sub-scene; advances the run.
  virtual std::shared_ptr<ISwitchTarget> GetNextSceneTarget(FadeInAction onFadeInFunc) = 0;
};

}  // namespace vh
