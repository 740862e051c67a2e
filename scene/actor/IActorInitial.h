#pragma once
// A set-up component of an actor: told when the actor is bound to its scene and when it is
// shown or hidden.

namespace vh {

class Actor;

class IActorInitial {
 public:
  virtual ~IActorInitial() = default;
  virtual void ActorInitial(Actor* actor) = 0;
  virtual void ActorShow(bool show) = 0;
};

}  // namespace vh
