/*
 * Turns text settings into checked numbers and ghost goals, giving an empty optional where the
 * text does not read.
 */
#include "selection/ghost/GhostSettingValue.h"

#include <charconv>

#include "platform/log/Debug.h"

namespace vh {

std::optional<std::int64_t> ParseWhole(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12a" reads 12 but fails on at !=
  // end; a number too large for 64 bits fails on error.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<GhostGoal> ReadGhostGoal(const std::vector<std::string>& setting, const char* settingName,
                                       std::size_t idIndex) {
  // Needs both entries: with idIndex 2 the list must hold at least 4.
  if (setting.size() < idIndex + 2) return std::nullopt;
  std::optional<std::int64_t> threshold = ParseWhole(setting[idIndex + 1]);
  if (!threshold) {
    engine::Debug::LogError(std::string("Ghost setting ") + settingName + " has a threshold that is not a number: " +
                            setting[idIndex + 1]);
    return std::nullopt;
  }
  return GhostGoal{setting[idIndex], *threshold};
}

}  // namespace vh
