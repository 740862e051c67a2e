#pragma once
#include "core/events/FollowBase.h"

namespace vh {

// Reports to the attribution tracker; not built yet.
class TTTrackerFollow : public FollowBase {};

}  // namespace vh
