#pragma once
// The save file's name from an account id. Ids of letters, digits, "_", "-" and "." keep their
// own name; any other byte (and the names "." and "..") is written as "%XX", so no id can
// name a file outside the data folder or another id's file.
#include <optional>
#include <string>
#include <string_view>

namespace vh {

// Nothing for an empty id.
[[nodiscard]] std::optional<std::string> PlayerFileStem(std::string_view userId);

}  // namespace vh
