#pragma once
// How a run keeps time. A window, or a headless run with no frame count, follows the wall clock
// and sleeps out the rest of each frame; only a headless run of a given number of frames steps
// a simulated clock as fast as it can (scripted runs, tests), and so does a run taking
// screenshots at the input script's stops, window or not.
#include "app/AppOptions.h"

namespace vh::app {

// Said once on stderr when a headless run has no end of its own.
inline constexpr const char* kHeadlessNotice =
    "No display: running headless at real-time pace until the game quits. Stop it with Ctrl+C "
    "(SIGINT) or SIGTERM; --frames N stops after N frames; for a window, run it under xvfb-run "
    "(xvfb-run -a bash scripts/run-game.sh).";

struct RunPlan {
  bool simulatedClock = false;  // a manual clock advanced one frame per frame
  bool paced = true;            // sleep out the rest of each frame
  bool announceHeadless = false;
};

[[nodiscard]] RunPlan PlanRun(const AppOptions& options, bool hasWindow);

}  // namespace vh::app
