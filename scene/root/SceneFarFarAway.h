#pragma once
// A parallax layer: follows the scene background's movement at its own rate.
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Scene;

class SceneFarFarAway : public engine::Component {
 public:
  engine::Ref<Scene> SceneRoot;
  float MoveRate = 1.0f;

  void Awake() override;
  // Remembers where the background and the layer are as the scene starts.
  void Begin();
  // Called by the scene each frame once begun.
  void Follow();

 private:
  engine::Ref<engine::Transform> mTarget;
  engine::Vector3 mTargetStart;
  engine::Vector3 mStart;
  engine::Ref<engine::Transform> mFirstParent;
  bool mStarted = false;
};

}  // namespace vh
