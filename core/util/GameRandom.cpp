/*
 * Draws pseudo-random numbers by walking through a shared table, so equal seeds and equal call
 * sequences give equal results on the same table. Initial or LoadRandomArray must fill the table
 * before drawing; until then draws log a warning and answer 0. A generator's only own state is its
 * position, which setSeed places and Next advances.
 */
#include "core/util/GameRandom.h"

#include <algorithm>
#include <string>

#include "core/resources/ResourceManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/log/Debug.h"
#include "platform/text/LittleEndian.h"

namespace vh {

namespace {

constexpr const char* kUIntTableMissing = "Failed to get uint random for randomarray is null.";
constexpr std::uint16_t kMaxTableValue = 32767;

}  // namespace

// Built on first use, so it exists even for a caller that runs during static initialization.
std::vector<std::uint16_t>& GameRandom::Table() {
  static std::vector<std::uint16_t> table;
  return table;
}

const std::vector<std::uint16_t>& GameRandom::RandomArray() { return Table(); }

void GameRandom::LoadRandomArray(std::string_view bytes) {
  std::vector<std::uint16_t>& table = Table();
  table.assign(bytes.size() / 2, 0);
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = static_cast<std::uint16_t>(engine::text::GetLittleEndian(bytes.substr(2 * i), 2));
  if (table.size() != kTableSize)
    engine::Debug::LogError("Game random table holds " + std::to_string(table.size()) + " values instead of " +
                            std::to_string(kTableSize));
}

void GameRandom::Initial() {
  // The test is on content, so a load that produced nothing is tried again at the next call.
  if (!Table().empty()) return;
  ResourceManager* manager = ResourceManager::GetSingleton();
  if (!manager) {
    engine::Debug::LogError("GameRandom needs the ResourceManager to start first.");
    return;
  }
  manager->LoadAssetBundle(GroupName);
  if (std::shared_ptr<engine::TextAsset> asset = manager->CreateResource<engine::TextAsset>(RandomArrayName, GroupName))
    LoadRandomArray(asset->bytes());
  // Released after LoadRandomArray has copied the values out, since the table keeps no view into
  // the asset.
  manager->ReleaseAssetBundle(GroupName);
}

void GameRandom::setSeed(std::uint16_t seed) {
  if (seed >= kTableSize) {
    engine::Debug::LogWarning("Failed to set game random seed.");
    // A seed of 32768 or more restarts at position 0 rather than keeping the old position.
    mSeed = 0;
    return;
  }
  mSeed = seed;
}

// The table must not be empty, or the remainder below divides by zero; the public draws check this
// first.
std::uint16_t GameRandom::Next() {
  const std::vector<std::uint16_t>& table = Table();
  // A short table repeats rather than being read past its end.
  const std::uint16_t value = table[mSeed % table.size()];
  mSeed = static_cast<std::uint16_t>((mSeed + 1) % kTableSize);
  return value;
}

std::uint32_t GameRandom::getUInt32Random() {
  if (Table().empty()) {
    engine::Debug::LogWarning(kUIntTableMissing);
    return 0;
  }
  return Next();
}

std::uint32_t GameRandom::getUInt32Random(std::uint16_t min, std::uint16_t max) {
  // A rejected call leaves the position alone, while a valid one moves it even when min equals
  // max.
  if (max < min) {
    engine::Debug::LogWarning("Failed to get uint random for min > max.");
    return 0;
  }
  if (Table().empty()) {
    engine::Debug::LogWarning(kUIntTableMissing);
    return 0;
  }
  const float unit = static_cast<float>(Next()) / static_cast<float>(kMaxTableValue);
  // The added 0.5 lets max come up for more than the top table value. For 1 to 3 this is 2.5 *
  // unit + 1, cut to a whole number: units below 0.4 give 1, below 0.8 give 2, the rest 3.
  const float x = (static_cast<float>(max - min) + 0.5f) * unit + static_cast<float>(min);
  // A table value above 32767 (damaged data) must still not leave the bounds.
  return std::min(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(max));
}

float GameRandom::getFloatRandom(float min, float max) {
  if (min > max) {
    engine::Debug::LogWarning("Failed to get float random for min > max.");
    return 0.0f;
  }
  if (Table().empty()) {
    engine::Debug::LogWarning("Failed to get float random for randomarray is null.");
    return 0.0f;
  }
  const float unit = static_cast<float>(Next()) / static_cast<float>(kMaxTableValue);
  // The cap holds the upper bound against float rounding and against table values above 32767,
  // where unit exceeds 1.
  return std::min((max - min) * unit + min, max);
}

}  // namespace vh
