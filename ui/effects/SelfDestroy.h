#pragma once
// Destroys its object a delay of game time after it starts.
#include "platform/loop/Task.h"
#include "platform/object/Component.h"

namespace vh {

class SelfDestroy : public engine::Component {
 public:
  float delay = 0;

  void Start() override;

 private:
  engine::Task DestroyLater();
};

}  // namespace vh
