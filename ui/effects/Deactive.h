#pragma once
// Hides its object when made, at once or after a delay.
#include "platform/loop/Task.h"
#include "platform/object/Component.h"

namespace vh {

class Deactive : public engine::Component {
 public:
  float Delay = 0;
  bool RealTime = true;
  bool OnlyBehaviour = false;

  void Awake() override;

 private:
  engine::Task HideLater();
};

}  // namespace vh
