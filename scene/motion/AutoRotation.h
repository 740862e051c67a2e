#pragma once
// Turns its object about z by a fixed angle after random waits of real time, for the life of
// the object.
#include "platform/loop/Task.h"
#include "platform/object/Component.h"

namespace vh {

class AutoRotation : public engine::Component {
 public:
  float mLowDuation = 0.0f;
  float mHighDuation = 0.0f;
  float mrotation = 0.0f;

  // Starts nothing unless 0 < ldur <= hdur.
  void Initial(float ldur, float hdur, float rotation);

 private:
  engine::Task Turn();
};

}  // namespace vh
