#pragma once
// One run of the game from checked options: the window or headless clock, the start scene, the
// frame loop until a quit, the window closing, the frame count or a stop signal, then clean-up.
#include "app/AppOptions.h"

namespace vh::app {

// The exit status: 0 after a clean end, 1 when the run could not start.
[[nodiscard]] int RunGame(const AppOptions& options);

}  // namespace vh::app
