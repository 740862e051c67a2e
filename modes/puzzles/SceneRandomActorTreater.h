#pragma once
// Makes the mission's count of distinct actors, drawn at random among all actors, the keys of
// the play (without icons); a scene with fewer actors than the mission gets none.
#include <vector>

#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "scene/root/AbsSceneActorTreater.h"

namespace vh {

class Scene;

class SceneRandomActorTreater : public AbsSceneActorTreater {
 public:
  static constexpr const char* kTypeName = "SceneRandomActorTreater";

  void TreatActor(Scene* scene) override;

 private:
  engine::Ref<Scene> mSceneRoot;
  int mKeyCount = 0;
  // Filled for the template's sake; nothing reads it.
  std::vector<engine::Ref<engine::Transform>> itemtrans;
};

}  // namespace vh
