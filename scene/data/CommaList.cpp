/*
 * Turns the comma-separated number cells of the scene table into integers. ParseIntList splits
 * with SplitComma and gives each piece to ParseInt, so one bad piece becomes 0 and the entries
 * after it keep their positions.
 */
#include "scene/data/CommaList.h"

#include <charconv>

#include "platform/log/Debug.h"

namespace vh {

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
std::vector<std::string> SplitComma(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    pieces.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

int ParseInt(std::string_view text) {
  int value = 0;
  std::string_view digits = text;
  // std::from_chars accepts a leading minus but no plus.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check rejects trailing characters such as in "12a"; a number too large for int fails
  // as well.
  if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size()) {
    engine::Debug::LogError("Not an integer in the scene table: \"" + std::string(text) + "\"");
    return 0;
  }
  return value;
}

std::vector<int> ParseIntList(std::string_view text) {
  std::vector<int> values;
  // Without this, the single empty piece would be logged and read as 0.
  if (text.empty()) return values;
  for (const std::string& piece : SplitComma(text)) values.push_back(ParseInt(piece));
  return values;
}

}  // namespace vh
