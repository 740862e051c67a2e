#pragma once
// The table's comma lists: pieces split at "," and each read as a decimal integer.
#include <string>
#include <string_view>
#include <vector>

namespace vh {

std::vector<std::string> SplitComma(std::string_view text);
// Empty for an empty text; a piece that is no integer reads as 0 and is logged.
std::vector<int> ParseIntList(std::string_view text);
// The decimal integer of a text; 0 (logged) when it is none.
int ParseInt(std::string_view text);

}  // namespace vh
