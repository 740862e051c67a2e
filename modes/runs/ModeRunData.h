#pragma once
// Run data handed to the run's switch target and mode logic through the scene core's run seam.
#include <memory>

#include "modes/runs/RunData.h"
#include "scene/loading/IModeData.h"

namespace vh {

class ModeRunData : public RunData, public IModeData {
 public:
  using RunData::RunData;

  std::shared_ptr<const vh::SceneInfo> MainSceneInfo() const override { return RunData::MainSceneInfo(); }
  vh::SceneData* MainSceneData() const override { return RunData::MainSceneData(); }
};

}  // namespace vh
