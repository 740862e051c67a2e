#pragma once
// The level table: sheet "PlayerLevel" of table "Table", rows keyed by the level in decimal.
#include <cstdint>
#include <optional>

namespace vh {

// Column "Exp" of the level's row (the low 32 bits), nothing when the sheet lacks the row.
std::optional<std::uint32_t> LevelNeed(std::uint32_t level);

}  // namespace vh
