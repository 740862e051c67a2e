#pragma once
// What the weekly activity widget reads of the current player (player data subsystem).
#include <cstdint>
#include <optional>

namespace vh {

class IActivityPlayer {
 public:
  virtual ~IActivityPlayer() = default;
  // None while no player data is loaded.
  virtual std::optional<std::uint32_t> Level() = 0;
};

}  // namespace vh
