#include "core/async/WaitForMultiObjects.h"

namespace vh {

bool WaitForMultiObjects::KeepWaiting() {
  if (mComboType == WaitForType::WaitForAll) {
    // Members after the first one still waiting are not asked this frame.
    for (auto& member : mWaitObject)
      if (member->KeepWaiting()) return true;
    return false;
  }
  // Any: members after the first one done are not asked.
  for (auto& member : mWaitObject)
    if (!member->KeepWaiting()) return false;
  return true;
}

}  // namespace vh
