#pragma once
#include "core/events/FollowBase.h"

namespace vh {

// Sends the analytics events of the game; not built yet.
class BIFollow : public FollowBase {};

}  // namespace vh
