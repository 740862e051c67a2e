#pragma once
// One visibility condition of an actor; its manager combines the conditions into the actor's
// shown flag.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Actor;
class ActorVisibleManager;

class ActorVisible : public engine::Component {
 public:
  engine::Ref<vh::ActorVisibleManager> ActorVisibleManager;

  virtual bool Show() const { return mCurrentShow; }
  // A change is reported to the manager.
  virtual void Show(bool value);
  virtual void Initial(Actor* actor) = 0;

 private:
  bool mCurrentShow = true;
};

}  // namespace vh
