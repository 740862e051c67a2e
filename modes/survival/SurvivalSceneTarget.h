#pragma once
// The switch targets of a survival run: the main target starts the run with the first
// sub-scene, the sub target loads every later round. Both hand the run's data to the round's
// logic once the scene exists; a missing row or a failed load ends as the scene targets do.
#include <memory>

#include "modes/survival/SurvivalData.h"
#include "scene/loading/SceneTargetBase.h"

namespace vh {

class SurvivalSceneTarget : public SceneTargetBase {
 public:
  SurvivalSceneTarget(std::shared_ptr<SurvivalData> data, int sceneId, bool logMissingRow);

  WaitReturn Preload() override;
  const std::shared_ptr<SurvivalData>& Data() const { return mSurvivalData; }

 private:
  std::shared_ptr<SurvivalData> mSurvivalData;
  bool mLogMissingRow;
};

class SurvivalMainSceneTarget final : public SurvivalSceneTarget {
 public:
  // Makes the run's data; the main scene becomes the last scene played.
  SurvivalMainSceneTarget(int mainSceneId, std::int64_t rankRefreshTime);

 private:
  explicit SurvivalMainSceneTarget(const std::shared_ptr<SurvivalData>& data);
};

class SurvivalSubSceneTarget final : public SurvivalSceneTarget {
 public:
  explicit SurvivalSubSceneTarget(const std::shared_ptr<SurvivalData>& data);
};

}  // namespace vh
