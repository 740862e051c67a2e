#include "app/RunPlan.h"

namespace vh::app {

RunPlan PlanRun(const AppOptions& options, bool hasWindow) {
  RunPlan plan;
  if (options.screenshots) {
    // Screenshots at scripted stops: the same frames as the headless run, as fast as it can.
    plan.simulatedClock = true;
    plan.paced = false;
    return plan;
  }
  if (hasWindow) return plan;
  plan.simulatedClock = options.frames.has_value();
  plan.paced = !plan.simulatedClock;
  plan.announceHeadless = !options.frames.has_value();
  return plan;
}

}  // namespace vh::app
