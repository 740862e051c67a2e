// Currencies, stamina, level and experience of the record.
#include <cmath>
#include <string>

#include "core/config/GameSetting.h"
#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerLevelTable.h"
#include "player/data/SaturatingAdd.h"
#include "player/data/PlayerText.h"

namespace vh {
namespace {

bool Finite(float value) {
  if (std::isfinite(value)) return true;
  engine::Debug::LogError(playertext::kStaminaNotFinite + std::to_string(value));
  return false;
}

// Without a GameSetting the maximum is 0.
float StaminaMax() {
  GameSetting* setting = GameSetting::GetSingleton();
  return setting ? static_cast<float>(setting->StaminaMax()) : 0.0f;
}

}  // namespace

void PlayerData::AddGold(std::uint32_t amount) {
  gold += amount;
  Dirty();
}

bool PlayerData::DecGold(std::uint32_t amount) {
  // Checked before subtracting, since an unsigned balance would wrap below zero. Spending the
  // exact balance is allowed and leaves 0.
  if (gold < amount) return false;
  gold -= amount;
  Dirty();
  return true;
}

void PlayerData::AddDiamond(std::uint32_t amount) {
  diamond += amount;
  Dirty();
}

bool PlayerData::DecDiamond(std::uint32_t amount) {
  if (diamond < amount) return false;
  diamond -= amount;
  Dirty();
  return true;
}

void PlayerData::InitStamina(float value) {
  if (!Finite(value)) return;
  stamina = value;
  Dirty();
}

// Has no upper cap. With infinite stamina it succeeds without changing anything, even for a cost.
bool PlayerData::AddStamina(float amount) {
  if (!Finite(amount)) return false;
  if (infiniteStamina) return true;
  // With 5 stamina, -5 leaves 0 and -6 is refused.
  if (amount < 0 && -amount > stamina) return false;
  // Only a gain moves this stamp; spending keeps the earlier one.
  if (amount > 0) lastStaminaUpdate = DateTimeUtil::GetTimeStamp();
  stamina += amount;
  Dirty();
  return true;
}

// The cap limits gains only: with 40 stamina and a cap of 30, spending 5 leaves 35.
bool PlayerData::AddStamina(float amount, float cap) {
  if (!Finite(amount) || !Finite(cap)) return false;
  if (infiniteStamina) {
    // Infinite stamina pins the value to the cap whatever the amount, without marking the record.
    stamina = cap;
    return true;
  }
  if (cap < 0) return false;
  if (amount < 0) {
    if (-amount > stamina) return false;
    stamina += amount;
  } else {
    // False tells the caller that stamina was already full. Below the cap a gain is cut to fit: 28
    // plus 5 with a cap of 30 gives 30.
    if (stamina >= cap) return false;
    stamina = std::min(stamina + amount, cap);
  }
  if (amount > 0) lastStaminaUpdate = DateTimeUtil::GetTimeStamp();
  Dirty();
  return true;
}

void PlayerData::SetInfiniteStamina() {
  // Set before AddStamina so that its infinite branch fills the value; the ordinary path would
  // refuse when stamina is already full. That branch does not call Dirty, hence the call below.
  infiniteStamina = true;
  float max = StaminaMax();
  AddStamina(max, max);
  Dirty();
}

void PlayerData::SetLastAutoStaminaUpdate() {
  lastAutoStaminaUpdate = DateTimeUtil::GetTimeStamp();
  Dirty();
}

void PlayerData::InitAdTicket(std::int32_t count) {
  adTicket = count;
  Dirty();
}

bool PlayerData::AddAdTicket(std::int32_t amount) {
  // Widened to 64 bits because negating the lowest 32-bit value would overflow.
  if (amount < 0 && static_cast<std::int64_t>(adTicket) < -static_cast<std::int64_t>(amount)) return false;
  if (infiniteAdTicket) return true;
  adTicket = SaturatingAdd(adTicket, amount);
  Dirty();
  return true;
}

void PlayerData::SetInfiniteAdTicket() {
  infiniteAdTicket = true;
  Dirty();
}

bool PlayerData::AddHintFindout(std::int32_t amount) {
  if (amount < 0 && static_cast<std::int64_t>(hintFindout) < -static_cast<std::int64_t>(amount)) return false;
  hintFindout = SaturatingAdd(hintFindout, amount);
  Dirty();
  return true;
}

// Works on copies and stores them at the end. If levels 1 and 2 need 100 and 150 and level 3 needs
// more than 30, then level 1 with 80 exp plus 200 reaches level 3 with 30 left and returns 2.
std::uint32_t PlayerData::AddExp(std::uint32_t amount) {
  std::uint32_t workLevel = level;
  std::uint32_t workExp = exp + amount;
  std::optional<std::uint32_t> need = LevelNeed(workLevel);
  // A level without a need skips the loop and simply keeps the sum. The zero test stops the climb
  // when nothing is left, even if a need were 0.
  while (workExp != 0 && need && workExp >= *need) {
    workExp -= *need;
    ++workLevel;
    std::optional<std::uint32_t> next = LevelNeed(workLevel);
    if (!next) {
      // No need for the next level means this one is the top, so the step is undone. With a need
      // of 200, 190 plus 50 ends at 200, not 240.
      --workLevel;
      workExp = *need;
      break;
    }
    need = next;
  }
  std::uint32_t gained = workLevel > level ? workLevel - level : 0;
  // Both setters compare first, so a call that changes neither value leaves the record unmarked.
  SetLevel(workLevel);
  SetExp(workExp);
  return gained;
}

// Leaves exp alone; a caller changing the level sets it separately.
void PlayerData::SetLevel(std::uint32_t value) {
  if (level == value) return;
  level = value;
  Dirty();
}

void PlayerData::SetExp(std::uint32_t value) {
  if (exp == value) return;
  exp = value;
  Dirty();
}

// Once set, GetDoubleGold returns 2 instead of 1; the gold already held is not changed.
void PlayerData::SetDoubleGold() {
  doubleGold = true;
  Dirty();
}

void PlayerData::SetDoubleExp(bool value) {
  doubleExp = value;
  Dirty();
}

void PlayerData::SetHollowToken(bool value) {
  hollowToken = value;
  Dirty();
}

}  // namespace vh
