#pragma once
// Binds the actor on its object as it starts; the sound steps of the modes read it.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "scene/actor/ISceneSprite.h"

namespace vh {

class Actor;
class Scene;

class ActorSound : public engine::Component, public ISceneSprite {
 public:
  engine::Ref<Scene> SceneRoot;

  void Start() override;
  Actor* actor() const { return mActor.get(); }

 private:
  engine::Ref<Actor> mActor;
};

}  // namespace vh
