/*
 * States of an award row; their numbers index AwardItem::ItemState.
 */
#pragma once

namespace vh {

enum class AwardItemState : int { AwardRecived = 0, MissionCompleted = 1, MissionIncomplete = 2 };

}  // namespace vh
