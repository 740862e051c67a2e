/*
 * Reads and writes the production start in the record; a missing record reads as 0, and a write
 * marks the record dirty.
 */
#include "home/ghost/HomeMarkGhost.h"

#include "home/scene/HomeMarkPlace.h"
#include "platform/log/Debug.h"
#include "player/data/HomeMarkData.h"

namespace vh {

std::uint32_t HomeMarkGhost::LastProductTime() const { return mData ? mData->uintVal1 : 0; }

void HomeMarkGhost::SetLastProductTime(std::uint32_t time) {
  if (!mData) {
    engine::Debug::LogError(kMarkDataNullLog);
    return;
  }
  mData->uintVal1 = time;
  mData->Dirty();
}

}  // namespace vh
