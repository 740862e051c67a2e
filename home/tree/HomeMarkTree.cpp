/*
 * Reads and writes two counters of a record it points to but does not own, so copies of the view
 * share their data. Getters answer 0 without a record, while setters mark each change with Dirty.
 */
#include "home/tree/HomeMarkTree.h"

#include "core/time/DateTimeUtil.h"
#include "home/scene/HomeMarkPlace.h"
#include "platform/log/Debug.h"
#include "player/data/HomeMarkData.h"

namespace vh {

std::uint32_t HomeMarkTree::LastWasteringTime() const { return mData ? mData->uintVal1 : 0; }

std::uint32_t HomeMarkTree::TotalWasteringTimes() const { return mData ? mData->uintVal2 : 0; }

void HomeMarkTree::SetLastWasteringTime(std::uint32_t time) {
  if (!mData) {
    engine::Debug::LogError(kMarkDataNullLog);
    return;
  }
  mData->uintVal1 = time;
  mData->Dirty();
}

void HomeMarkTree::SetTotalWasteringTimes(std::uint32_t times) {
  if (!mData) {
    engine::Debug::LogError(kMarkDataNullLog);
    return;
  }
  mData->uintVal2 = times;
  mData->Dirty();
}

bool HomeMarkTree::NeedsWater() const {
  // Stamps 0 and 1 lie before today's start, so a new tree needs water.
  return static_cast<std::int64_t>(LastWasteringTime()) < DateTimeUtil::GetLocalTodayTimeStamp();
}

}  // namespace vh
