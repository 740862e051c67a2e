#pragma once
// Whether an object read from JSON holds a key twice, for the readers that then resolve the
// repeat. Small objects are compared pairwise; larger ones by sorted hashes, comparing only
// keys whose hashes are equal, unless their keys rise.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Sizes and first bytes settle most pairs without a call to compare the bytes.
inline bool SameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a == b));
}

// keyOf gives a member's key as a std::string_view.
template <class Members, class KeyOf>
bool HasRepeatedKey(const Members& members, KeyOf keyOf) {
  const std::size_t count = static_cast<std::size_t>(std::distance(members.begin(), members.end()));
  if (count <= 16) {
    for (auto i = members.begin(); i != members.end(); ++i)
      for (auto j = members.begin(); j != i; ++j)
        if (SameKey(keyOf(*i), keyOf(*j))) return true;
    return false;
  }
  // Keys in strictly rising order (a map's own order, as its writer wrote them) cannot repeat.
  bool rising = true;
  for (auto previous = members.begin(), i = std::next(previous); rising && i != members.end(); previous = i++)
    rising = keyOf(*previous) < keyOf(*i);
  if (rising) return false;
  static thread_local std::vector<std::pair<std::size_t, std::string_view>> hashes;
  hashes.clear();
  for (const auto& member : members) {
    const std::string_view key = keyOf(member);
    hashes.emplace_back(std::hash<std::string_view>()(key), key);
  }
  std::sort(hashes.begin(), hashes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < hashes.size(); ++i)
    for (std::size_t j = i; j > 0 && hashes[j - 1].first == hashes[i].first; --j)
      if (hashes[j - 1].second == hashes[i].second) return true;
  return false;
}

}  // namespace engine
