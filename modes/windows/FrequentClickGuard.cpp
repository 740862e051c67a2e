/*
 * Counts taps in a sliding time span and opens a blocking notice once there are too many.
 */
#include "modes/windows/FrequentClickGuard.h"

#include "core/time/DateTimeUtil.h"
#include "modes/windows/ModeWindowOpener.h"
#include "ui/windows/FrequentlyClickWindow.h"

namespace vh {

engine::GameObject* GuardFrequentClick(std::vector<std::int64_t>& stamps, Action closed) {
  const std::int64_t now = DateTimeUtil::GetTimeStamp();
  stamps.push_back(now);
  // Stamps are in click order: the old ones leave from the front.
  for (std::size_t i = 0; i < stamps.size();) {
    // A stamp exactly 10 old still counts: at 111, stamp 100 goes and 101 stays.
    if (now - stamps[i] <= kGuardSeconds) ++i;
    else stamps.erase(stamps.begin());
  }
  if (stamps.size() < kGuardClicks) return nullptr;
  engine::GameObject* window = OpenModeWindow(FrequentlyClickWindow::kWindowName, {kGuardWindowSeconds, std::move(closed)});
  // Emptied even if no window opened, so counting starts afresh.
  stamps.clear();
  return window;
}

}  // namespace vh
