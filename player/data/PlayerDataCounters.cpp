// Daily sign, ghost tips, home blocks, achievement bits, counters and stamps of the record.
#include <string>

#include "core/time/DateTime.h"
#include "core/time/DateTimeUtil.h"
#include "platform/loop/ClockSource.h"
#include "player/data/PlayerData.h"
#include "player/data/SaturatingAdd.h"

namespace vh {
namespace {

// Progress at which a ghost counts as found; entries below it are tips still running.
constexpr std::int32_t kGhostFoundMark = 100;

}  // namespace

std::int32_t PlayerData::TodayStamp() {
  // Converted to local time before the date is taken, so the stamp changes at local midnight.
  DateTime today = DateTime(engine::WallClock::UnixMillis(), DateTimeKind::Utc).ToLocalTime();
  return today.Year() * 10000 + today.Month() * 100 + today.Day();
}

// Does not check for an earlier sign today; CheckSignStatus answers that and must run first, as it
// also clears a finished round.
void PlayerData::SignToday(std::int32_t dayIndex) {
  // The unsigned remainder keeps the shift within 0 to 31, even for a negative index: -1 selects
  // bit 31.
  signData |= 1u << (static_cast<std::uint32_t>(dayIndex) % 32);
  // Packs the day stamp and the sign count into one number, the count in the last two digits. A
  // count of 3 becomes today's stamp × 100 + 4.
  lastSignDay = TodayStamp() * 100 + lastSignDay % 100 + 1;
  Dirty();
}

std::int32_t PlayerData::GetSignStatusByDayIndex(std::int32_t dayIndex) const {
  // Gives the bit itself, not 1: index 3 yields 8 and index 31 a negative number, so compare the
  // result with zero.
  return static_cast<std::int32_t>(signData & (1u << (static_cast<std::uint32_t>(dayIndex) % 32)));
}

// True while today has no sign yet.
bool PlayerData::CheckSignStatus() {
  std::int32_t today = TodayStamp() * 100;
  std::int32_t count = lastSignDay % 100;
  // A round of seven signs is cleared only once the day differs, so it stays visible on the day it
  // was completed.
  if (count > 6 && lastSignDay - count != today) {
    signData = 0;
    lastSignDay = 0;
    Dirty();
  }
  return lastSignDay - lastSignDay % 100 != today;
}

void PlayerData::SaveTipProgress(const std::string& ghostId, std::int32_t count) {
  auto found = ghostData.find(ghostId);
  if (found != ghostData.end()) found->second = SaturatingAdd(found->second, count);
  else ghostData[ghostId] = SaturatingAdd(count, 1);
  Dirty();
}

void PlayerData::ClearTipProgress() {
  // An entry at 99 goes, one at 100 stays.
  bool removed = std::erase_if(ghostData, [](const auto& entry) { return entry.second < kGhostFoundMark; }) > 0;
  if (removed) Dirty();
}

// Null when the name is taken, leaving the existing block untouched. The returned pointer stays
// valid until that block is erased, as map entries do not move.
HomeBlockData* PlayerData::NewBlockData(const std::string& blockName) {
  if (homeBlockMap.contains(blockName)) return nullptr;
  HomeBlockData& block = homeBlockMap[blockName];
  block.InitialDirtyData(this);
  Dirty();
  return &block;
}

void PlayerData::RemoveBlockData(const std::string& blockName) {
  auto found = homeBlockMap.find(blockName);
  if (found != homeBlockMap.end()) {
    // Unlinked before the erase, which destroys the block and would leave the link dangling.
    RemoveChild(&found->second);
    homeBlockMap.erase(found);
  }
  Dirty();
}

void PlayerData::AddAchievementPoint(std::int32_t count) {
  achievementPoint = SaturatingAdd(achievementPoint, count);
  Dirty();
}

void PlayerData::UpdateAchievementData(std::int32_t milestoneId) {
  if (milestoneId <= 0) return;
  // Milestone 1 uses bit 0 and 32 uses bit 31; 33 shares bit 0 with 1.
  achievementAward |= 1u << ((milestoneId - 1) % 32);
  Dirty();
}

bool PlayerData::GetAchievementStatus(std::int32_t milestoneId) const {
  // Same bit as UpdateAchievementData for positive ids. The 64-bit sum cannot overflow, and the
  // second remainder lifts negative ones into range: -40 gives -9, then 23.
  std::int64_t bit = ((static_cast<std::int64_t>(milestoneId) + 31) % 32 + 32) % 32;
  return (achievementAward >> bit) & 1u;
}

void PlayerData::AddWatchADForGoldCount() {
  watchADForGoldCount = SaturatingAdd(watchADForGoldCount, 1);
  Dirty();
}

void PlayerData::SetWxShareSessionTime() {
  wxShareSessionTime = DateTimeUtil::GetTimeStamp();
  Dirty();
}

void PlayerData::SetWxShareTimelineTime() {
  wxShareTimelineTime = DateTimeUtil::GetTimeStamp();
  Dirty();
}

void PlayerData::SetAutoCoinTime(std::int64_t time) {
  getAutoCoinTime = time;
  Dirty();
}

void PlayerData::SetVipLuckSpinTime(std::int64_t time) {
  luckySpinTime = time;
  Dirty();
}

void PlayerData::SetReviewDialog() {
  showReviewDialog = true;
  Dirty();
}

void PlayerData::SetUnlockAll(bool value) {
  unlockAll = value;
  Dirty();
}

}  // namespace vh
