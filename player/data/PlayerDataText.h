#pragma once
// Reading a player record from its JSON text, with the one retry an old sign-field shape needs.
#include <string_view>

#include "platform/data/JsonResult.h"
#include "player/data/PlayerData.h"

namespace vh {

// On a JSON error "playerData signData error." is logged, the sign members are renamed out of
// the way ("signData" → "oldSignData", then "lastSignData" → "oldLastSignData") and the text
// is read once more. The error is the second reading's.
[[nodiscard]] engine::JsonResult<PlayerData> ReadPlayerData(std::string_view text);

}  // namespace vh
