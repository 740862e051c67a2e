#pragma once
// Fills "{0}", "{1}", ... with arguments in one pass: nothing else in the text is read as
// markup, and inserted arguments are never scanned again.
#include <string>
#include <string_view>
#include <vector>

namespace vh {

std::string ReplacePlaceholders(std::string_view text, const std::vector<std::string>& args);

}  // namespace vh
