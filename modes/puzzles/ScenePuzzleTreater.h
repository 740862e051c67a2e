#pragma once
// The puzzle scenes' treater: draws the mission's key actors among all actors, gives them HUD
// icons, lets every piece turn now and then, and swaps the pieces' places at once and again
// every TimeRandom seconds of real time.
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "scene/root/AbsSceneActorTreater.h"

namespace vh {

class Scene;

class ScenePuzzleTreater : public AbsSceneActorTreater {
 public:
  static constexpr const char* kTypeName = "ScenePuzzleTreater";

  float LowDuation = 0.0f;
  float HighDuation = 0.0f;
  float TimeRandom = 10.0f;
  int rotation = 90;

  void TreatActor(Scene* scene) override;
  // Swaps the local positions of the pieces by a random permutation.
  void ChangePosition();

  const std::vector<engine::Ref<engine::Transform>>& Pieces() const { return itemtrans; }

 private:
  engine::Task ShufflePositions();

  engine::Ref<Scene> mSceneRoot;
  int mKeyCount = 0;
  std::vector<engine::Ref<engine::Transform>> itemtrans;
};

}  // namespace vh
