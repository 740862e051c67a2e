#pragma once
// Counters read from a save may hold any 32-bit value; adding to them must not overflow.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace vh {

inline std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
  std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace vh
