#pragma once
// How a balance-setting text becomes its value. Numbers are decimal, with an optional sign
// and surrounding white space; lists are split at every comma, nothing trimmed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::settingtext {

std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// "" gives one empty entry; ",," gives three.
std::vector<std::string> SplitList(std::string_view text);
// Every entry of SplitList as an int; nothing when any entry is not one.
std::optional<std::vector<std::int32_t>> ParseIntList(std::string_view text);

}  // namespace vh::settingtext
