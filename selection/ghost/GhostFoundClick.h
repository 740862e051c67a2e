#pragma once
// Finds its ghost on the ClickCount-th tap of its actor, and again on every tap after it.
#include <any>
#include <cstdint>
#include <string_view>

#include "selection/ghost/GhostFoundBase.h"

namespace vh {

class GhostFoundClick : public GhostFoundBase {
 public:
  std::int32_t ClickCount = 1;

  // Counts the tap down; true once the count reaches 0.
  bool CheckCondition() override;
  void ActorClick();
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;
};

}  // namespace vh
