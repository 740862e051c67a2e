#pragma once
// A spot of the home scene that finds its ghost when tapped, once its block is unlocked; while
// the block is locked a tap shows the lock tip with the block's level.
#include "home/scene/HomeBlock.h"
#include "platform/object/Ref.h"
#include "selection/ghost/GhostFoundBase.h"

namespace vh {

class HomeGhostFoundClick : public GhostFoundBase {
 public:
  engine::Ref<HomeBlock> block;
  int ClickCount = 1;

  void Start() override;
  // Counts the tap; true once ClickCount taps have been made.
  bool CheckCondition() override;
  void OnClick() override;
};

}  // namespace vh
