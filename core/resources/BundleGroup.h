#pragma once
// The one place where a bundle group name becomes the key its bundle is stored and counted
// under: refused unless it is a plain file name, then lower-cased, so "ui_" + a UI group works
// whether or not the caller lower-cased it.
#include <optional>
#include <string>
#include <string_view>

namespace vh {

// Nothing (logged) for a name that is not a safe bundle file name.
std::optional<std::string> BundleGroupKey(std::string_view groupName);

inline constexpr const char* kRefusedGroupName = "Refused bundle group name: ";

}  // namespace vh
