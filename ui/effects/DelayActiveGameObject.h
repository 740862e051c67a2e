#pragma once
// Switches groups of objects on and off on a time line that starts when it starts.
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

class DelayActiveGameObject : public engine::Component {
 public:
  struct TargetObjectState {
    float Time = 0;
    bool Active = false;
    std::vector<engine::Ref<engine::GameObject>> GameObjects;
    bool operator<(const TargetObjectState& other) const { return Time < other.Time; }
  };

  bool RealTime = false;
  std::vector<TargetObjectState> Targets;

  void Start() override;

 private:
  engine::Task RunTimeLine();
};

}  // namespace vh
