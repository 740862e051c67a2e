#pragma once
// The hint button's label: the stored hint count as "x3", or the advert symbol when none is
// left; neither while the player has the endless advert ticket.
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vh {

class HintButtonDisplay : public engine::Component {
 public:
  engine::Ref<engine::Text> HintCountText;
  engine::Ref<engine::Image> AdImage;

  void Start() override { Refresh(); }
  // With the player's stored hints (none without a player).
  void Refresh();
  void Refresh(int hints);
};

}  // namespace vh
