#pragma once
// The tag targets of an endless play (tag → wanted count) in their display order: a removed
// entry leaves its place free, and the next entry added takes the most recently freed place,
// else it goes to the end. The tag HUDs show the targets in this order.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vh {

class TagTargetMap {
 public:
  using Entry = std::pair<std::string, int>;

  std::size_t size() const { return mCount; }
  bool empty() const { return mCount == 0; }
  bool Contains(const std::string& tag) const { return Find(tag) != nullptr; }
  // The wanted count of a tag, or null.
  int* Find(const std::string& tag);
  const int* Find(const std::string& tag) const;
  // Adds a tag not yet in the map; false (nothing changed) when it is.
  bool Add(const std::string& tag, int count);
  bool Remove(const std::string& tag);
  // The entries in display order.
  std::vector<Entry> Entries() const;

 private:
  std::vector<std::optional<Entry>> mPlaces;
  std::vector<std::size_t> mFreePlaces;
  std::size_t mCount = 0;
};

}  // namespace vh
