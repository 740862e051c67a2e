#pragma once
#include "core/events/FollowBase.h"

namespace vh {

// Asks for a review after the opening window; the prompt is not built yet.
class ReviewTrigerFollow : public FollowBase {};

}  // namespace vh
