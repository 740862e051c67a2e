#pragma once
// A ghost spot that exists only on Saturdays and Sundays (the device's local date when the
// object is created); there a tap of its actor finds the ghost.
#include <any>
#include <string_view>

#include "selection/ghost/GhostFoundBase.h"

namespace vh {

class GhostFoundSpecifiedDate : public GhostFoundBase {
 public:
  bool isShow = false;

  void Awake() override;
  bool CheckCondition() override { return isShow; }
  void ActorClick();
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;
};

}  // namespace vh
