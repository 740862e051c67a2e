#pragma once
// The play-time helper as the mainland shop asks it; without a helper the limits are off.
#include "player/shop/IPlayTimeLimits.h"

namespace vh {

class PlayTimeLimits final : public IPlayTimeLimits {
 public:
  bool Close() override;
  bool IsAgeLimit() override;

  // Installs one for the game's run.
  static void Install();
};

}  // namespace vh
