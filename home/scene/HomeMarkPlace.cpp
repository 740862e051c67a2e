#include "home/scene/HomeMarkPlace.h"

#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "player/data/HomeMarkData.h"

namespace vh {
namespace {

constexpr std::uint32_t kCollected = 1;
// The lowest start that is neither "not started" (0) nor "collected" (1).
constexpr std::uint32_t kFirstStart = 2;

std::uint32_t Now32() { return static_cast<std::uint32_t>(DateTimeUtil::GetTimeStamp()); }

}  // namespace

std::uint32_t HomeMarkPlace::SelectItemId() const { return mData ? mData->uintVal1 : 0; }

void HomeMarkPlace::SetSelectItemId(std::uint32_t itemId) {
  if (!mData) {
    engine::Debug::LogError(kMarkDataNullLog);
    return;
  }
  mData->uintVal1 = itemId;
  mData->Dirty();
}

std::uint32_t HomeMarkPlace::UnlockTime() const { return mData ? mData->uintVal2 : 0; }

void HomeMarkPlace::SetUnlockTime() {
  if (!mData) {
    engine::Debug::LogError(kMarkDataNullLog);
    return;
  }
  mData->uintVal2 = Now32();
  mData->Dirty();
}

void HomeMarkPlace::SetUnlockTimeFinished(std::uint32_t repairSeconds) {
  if (!mData) {
    engine::Debug::LogError(kMarkDataNullLog);
    return;
  }
  // Moved back by the repair time so the state reads Unlocked now and after a reload; never
  // onto the two reserved values.
  const std::uint32_t start = Now32() - repairSeconds;
  mData->uintVal2 = start < kFirstStart ? kFirstStart : start;
  mData->Dirty();
}

void HomeMarkPlace::SetUnlockComplete() {
  if (!mData) {
    engine::Debug::LogError(kMarkDataNullLog);
    return;
  }
  mData->uintVal2 = kCollected;
  mData->Dirty();
}

HomeMarkPlace::MarkLockState HomeMarkPlace::GetMarkState(std::uint32_t repairSeconds) const {
  return GetMarkState(mData, repairSeconds);
}

HomeMarkPlace::MarkLockState HomeMarkPlace::GetMarkState(const HomeMarkData* data, std::uint32_t repairSeconds) {
  if (!data || data->uintVal2 == 0) return MarkLockState::Lock;
  const std::uint32_t start = data->uintVal2;
  if (start == kCollected) return MarkLockState::Custom;
  const std::uint32_t now = Now32();
  // A start ahead of the clock (the clock was set back) is still running.
  if (now < start) return MarkLockState::Unlocking;
  if (now < static_cast<std::uint32_t>(start + repairSeconds)) return MarkLockState::Unlocking;
  return MarkLockState::Unlocked;
}

}  // namespace vh
