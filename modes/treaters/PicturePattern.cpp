/*
 * Scans an asset name by hand for prefix, digits, underscores and an optional part. Find reports
 * one match and moves its from argument on, and Single calls it twice to make sure the match is
 * the only one. The views in a Match point into the caller's name, which must outlive them.
 */
#include "modes/treaters/PicturePattern.h"

#include <array>

namespace vh {

namespace {

constexpr std::array<std::string_view, 6> kParts{"body", "head", "arml", "armr", "legl", "legr"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// With prefix cat, cat12_arml gives number 12 and part arml and leaves from at 10, the end of the
// name.
std::optional<PicturePattern::Match> PicturePattern::Find(std::string_view name, std::size_t& from) const {
  // Written as a sum so that a name shorter than the prefix ends the loop instead of wrapping an
  // unsigned subtraction.
  for (std::size_t start = from; start + mPrefix.size() < name.size() + 1; ++start) {
    if (name.compare(start, mPrefix.size(), mPrefix) != 0) continue;
    std::size_t at = start + mPrefix.size();
    const std::size_t digits = at;
    while (at < name.size() && IsDigit(name[at])) ++at;
    if (at == digits) continue;
    Match match{name.substr(digits, at - digits), {}};
    while (at < name.size() && name[at] == '_') ++at;
    for (std::string_view part : kParts)
      if (name.compare(at, part.size(), part) == 0) {
        match.part = name.substr(at, part.size());
        at += part.size();
        break;
      }
    from = at;
    return match;
  }
  // Past the end, so another call with the same from finds nothing at once.
  from = name.size() + 1;
  return std::nullopt;
}

std::optional<PicturePattern::Match> PicturePattern::Single(std::string_view name) const {
  std::size_t from = 0;
  std::optional<Match> first = Find(name, from);
  if (!first) return std::nullopt;
  // The second search starts behind the first match; cat1_cat2 therefore holds two and is
  // rejected.
  if (Find(name, from)) return std::nullopt;
  return first;
}

}  // namespace vh
