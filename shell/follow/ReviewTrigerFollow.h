#pragma once
// Asks once for a store review, at the first opening-window event after the player has
// completed the scene "movie".
#include "core/events/FollowBase.h"

namespace vh {

class ReviewTrigerFollow : public FollowBase {
 public:
  void OnOpeningWindow() override;
};

}  // namespace vh
