#pragma once
// Shows the scene's TV (pause) button only once the scene has been completed before.
#include <any>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Scene;

class SceneFirstShowTV : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnSceneInitial(const std::any& data);

  engine::Ref<Scene> mScene;
};

}  // namespace vh
