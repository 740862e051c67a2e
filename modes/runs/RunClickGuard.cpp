#include "modes/runs/RunClickGuard.h"

#include <algorithm>

#include "core/time/DateTimeUtil.h"
#include "modes/windows/ModeWindowOpener.h"
#include "ui/windows/FrequentlyClickWindow.h"

namespace vh {

void RunClickGuard::Click() {
  const std::int64_t now = DateTimeUtil::GetTimeStamp();
  mClicks.push_back(now);
  // Stamps are in click order: the old ones leave from the front.
  mClicks.erase(mClicks.begin(), std::find_if(mClicks.begin(), mClicks.end(), [now](std::int64_t at) { return now - at <= kGuardSeconds; }));
  if (mClicks.size() < kGuardClicks) return;
  // The weak handle empties itself when the window goes.
  mWindow = OpenModeWindow(FrequentlyClickWindow::kWindowName, {kGuardWindowSeconds, vh::Action([] {})});
  mClicks.clear();
}

}  // namespace vh
