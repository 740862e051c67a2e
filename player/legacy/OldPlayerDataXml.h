#pragma once
// Reads the legacy player record from the XML the standard serialiser wrote: scalar fields of
// the record as attributes or child elements, maps as "Item" elements holding "Key" and
// "Value", each with the serialised key or value inside.
#include <optional>
#include <string>
#include <string_view>

#include "player/legacy/OldPlayerData.h"

namespace vh {

// Nothing, with the reason, when the markup is bad or a value does not read as its type.
[[nodiscard]] std::optional<OldPlayerData::PlayerData> ReadOldPlayerData(std::string_view xml, std::string& error);

}  // namespace vh
