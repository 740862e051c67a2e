#pragma once
// One row of an award list: a count and one shown object per state.
#include <cstdint>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "selection/award/AwardItemState.h"

namespace vh {

class AwardItem : public engine::Component {
 public:
  engine::Ref<engine::Text> Count;
  std::vector<engine::Ref<engine::GameObject>> ItemState;
  int Gold = 0;

  void Initial(int count, AwardItemState state, int gold);
  // Shows the object of the state, hides the others; the count shows except once received.
  void SetState(AwardItemState state);
};

}  // namespace vh
