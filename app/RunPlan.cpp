#include "app/RunPlan.h"

namespace vh::app {

RunPlan PlanRun(const AppOptions& options, bool hasWindow) {
  RunPlan plan;
  if (hasWindow) return plan;
  plan.simulatedClock = options.frames.has_value();
  plan.paced = !plan.simulatedClock;
  plan.announceHeadless = !options.frames.has_value();
  return plan;
}

}  // namespace vh::app
