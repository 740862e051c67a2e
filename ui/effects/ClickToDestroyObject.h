#pragma once
// A click destroys the target (its own object unless set), at once or after a delay of game
// time, and then raises onDestroy.
#include "platform/loop/Task.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace vh {

class ClickToDestroyObject : public engine::Component {
 public:
  engine::Ref<engine::GameObject> TargetObject;
  float DelayTime = 0;
  engine::Delegate<void()> onDestroy;

  void Start() override;
  // Nothing once the target is gone.
  void DestroyTarget();
  void TouchDestroy() { onDestroy.Invoke(); }

 private:
  void OnClick(engine::PointerEventData& data);
  engine::Task DestroyLater();

  bool mTargetDestroyed = false;
};

}  // namespace vh
