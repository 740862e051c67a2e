#pragma once
// Fills the slots under the scene's actors node with actors of the "scenes_donut" group whose
// names hold PreName, making a key pair (the actor and its copy) at random while the mission
// allows. The group is loaded for the scene's lifetime when nobody holds it yet.
#include <string>

#include "modes/treaters/SceneActorTreater.h"

namespace vh {

class SceneTimeSameTreater : public SceneActorTreater {
 public:
  static constexpr const char* kTypeName = "SceneTimeSameTreater";
  static constexpr const char* kDonutGroup = "scenes_donut";

  std::string PreName;

  static constexpr const char* kNoAssetsLog = "Same treater: no assets in group ";

  void TreatActor(Scene* scene) override;
  void OnDestroy() override;

 private:
  bool mHoldsGroup = false;
  engine::Ref<Scene> mSceneRoot;
  int mRandnum = 0;
};

}  // namespace vh
