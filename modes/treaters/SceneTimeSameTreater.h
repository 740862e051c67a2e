#pragma once
// Fills the slots under the scene's actors node with actors of the "scenes_donut" group whose
// names hold PreName, making a key pair (the actor and its copy) at random while the mission
// allows.
#include <string>

#include "modes/treaters/SceneActorTreater.h"

namespace vh {

class SceneTimeSameTreater : public SceneActorTreater {
 public:
  static constexpr const char* kTypeName = "SceneTimeSameTreater";
  static constexpr const char* kDonutGroup = "scenes_donut";

  std::string PreName;

  void TreatActor(Scene* scene) override;

 private:
  engine::Ref<Scene> mSceneRoot;
  int mRandnum = 0;
};

}  // namespace vh
