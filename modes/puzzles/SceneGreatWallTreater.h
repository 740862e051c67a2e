#pragma once
// The great-wall scenes' treater: draws the mission's key actors among all actors, gives each
// a HUD icon at the offset and a one-tap find, and binds it to the scene.
#include "platform/object/Ref.h"
#include "scene/root/AbsSceneActorTreater.h"

namespace vh {

class Scene;

class SceneGreatWallTreater : public AbsSceneActorTreater {
 public:
  static constexpr const char* kTypeName = "SceneGreatWallTreater";

  float ActorIconOffset = 0.0f;

  void TreatActor(Scene* scene) override;

 private:
  engine::Ref<Scene> mSceneRoot;
};

}  // namespace vh
