#pragma once
// The one case rule of table names: ASCII case is ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

std::string LowerTableName(std::string_view name);

// The first stored name that equals the asked one ignoring case, so the answer never depends
// on how the caller spelled it.
std::optional<std::string> FindTableName(const std::vector<std::string>& storedNames, std::string_view name);

}  // namespace vh
