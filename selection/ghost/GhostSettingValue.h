#pragma once
// Reading the ghost settings (comma lists of ghost ids and thresholds) and the counters the
// unlock sources compare: a value that does not read is logged and ends only its own check.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vh {

struct GhostGoal {
  std::string ghostId;
  std::int64_t threshold = 0;
};

// Entry [idIndex] as the ghost and [idIndex + 1] as its threshold; none (logged when the
// threshold is not a whole number) for a list too short or a bad number.
std::optional<GhostGoal> ReadGhostGoal(const std::vector<std::string>& setting, const char* settingName,
                                       std::size_t idIndex = 0);
// A whole decimal number, or none.
std::optional<std::int64_t> ParseWhole(const std::string& text);

}  // namespace vh
