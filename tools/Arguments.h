#pragma once
// Command-line argument helpers shared by vhtool's commands.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/Command.h"

namespace vhtool {

// Takes "--flag VALUE" out of args; nothing when the flag is absent or has no value.
std::optional<std::string> TakeFlag(Args& args, std::string_view flag);

// The whole text as a decimal integer within [min, max]: "12x", "", " 1", "1.5" and values out
// of range give nothing, never a guess from the digits that could be read.
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max);

// Prints "usage: vhtool " + usage on stderr; the exit code of a usage error (2).
int Usage(std::string_view usage);

}  // namespace vhtool
