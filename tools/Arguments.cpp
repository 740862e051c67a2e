/*
 * Picks flags out of an argument list, parses bounded integers and prints usage errors.
 */
#include "tools/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace vhtool {

std::optional<std::string> TakeFlag(Args& args, std::string_view flag) {
  auto found = std::find(args.begin(), args.end(), flag);
  // Any following word counts as the value, even one that looks like a flag.
  if (found == args.end() || found + 1 == args.end()) return std::nullopt;
  std::string value = *(found + 1);
  args.erase(found, found + 2);
  return value;
}

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars reports overflow as an error, and stop shows whether trailing characters remain.
  if (text.empty() || error != std::errc() || stop != end || value < min || value > max) return std::nullopt;
  return value;
}

int Usage(std::string_view usage) {
  std::fprintf(stderr, "usage: vhtool %.*s\n", static_cast<int>(usage.size()), usage.data());
  return 2;
}

}  // namespace vhtool
