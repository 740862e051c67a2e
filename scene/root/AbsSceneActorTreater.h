#pragma once
// Chooses and dresses the key actors of a visit; the scene calls it once as it starts.
#include "platform/object/Component.h"

namespace vh {

class Scene;

class AbsSceneActorTreater : public engine::Component {
 public:
  virtual void TreatActor(Scene* scene) = 0;
};

}  // namespace vh
