/*
 * Fills one award row and switches its objects to match the award's state.
 */
#include "selection/award/AwardItem.h"

#include <string>

namespace vh {

void AwardItem::Initial(int count, AwardItemState state, int gold) {
  if (Count) Count->SetText(std::to_string(count));
  Gold = gold;
  SetState(state);
}

void AwardItem::SetState(AwardItemState state) {
  const auto index = static_cast<std::size_t>(state);
  // The state's number is the position in ItemState, so the list must follow the enum order; a
  // state beyond its end shows no object.
  for (std::size_t i = 0; i < ItemState.size(); ++i)
    if (engine::GameObject* object = ItemState[i].get()) object->SetActive(i == index);
  if (engine::Text* count = Count.get()) count->gameObject()->SetActive(state != AwardItemState::AwardRecived);
}

}  // namespace vh
