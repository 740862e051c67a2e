#pragma once
// Shows the player's hint count, redrawn every UpdateTime seconds of game time while it
// differs from the count shown last.
#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "player/show/PlayerDataShowItem.h"

namespace vh {

class PlayerDataShow : public engine::Component {
 public:
  using UpdateItemInt = PlayerDataShowItemInt;
  using UpdateItemUint = PlayerDataShowItemUint;
  using UpdateItemFloat = PlayerDataShowItemFloat;
  using UpdateItemLong = PlayerDataShowItemLong;

  float UpdateTime = 0.1f;
  // Without its text element nothing is drawn.
  UpdateItemInt HintFindout;

  void Start() override;

 private:
  void Draw();
  engine::Task Watch();
};

}  // namespace vh
