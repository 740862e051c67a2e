#pragma once
// Combines the visibility conditions on its object (all or any of them) into the actor's shown
// flag, or into its own object's active flag when it has no actor.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "scene/actor/IActorInitial.h"

namespace vh {

class Actor;
class ActorVisible;

class ActorVisibleManager : public engine::Component, public IActorInitial {
 public:
  enum class VisibleType { All = 0, Any = 1 };

  VisibleType Type = VisibleType::All;

  void ActorInitial(Actor* actor) override;
  void ActorShow(bool) override {}
  void OnActorVisibleChange();

 private:
  engine::Ref<Actor> mActor;
  std::vector<engine::Ref<ActorVisible>> mActorVisibleList;
};

}  // namespace vh
