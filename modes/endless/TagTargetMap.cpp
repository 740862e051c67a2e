/*
 * Keeps the targets in a list of optional places searched from the front, with a stack of the
 * freed indices beside it. Removing a tag empties its place without moving the others, so they
 * keep their order among themselves, while the entry list handed out skips the gaps.
 */
#include "modes/endless/TagTargetMap.h"

namespace vh {

// The pointer goes into mPlaces, so don't keep it across an Add, which may move the storage.
int* TagTargetMap::Find(const std::string& tag) {
  for (std::optional<Entry>& place : mPlaces)
    if (place && place->first == tag) return &place->second;
  return nullptr;
}

const int* TagTargetMap::Find(const std::string& tag) const {
  for (const std::optional<Entry>& place : mPlaces)
    if (place && place->first == tag) return &place->second;
  return nullptr;
}

bool TagTargetMap::Add(const std::string& tag, int count) {
  if (Contains(tag)) return false;
  if (mFreePlaces.empty()) {
    mPlaces.emplace_back(Entry{tag, count});
  } else {
    // Last freed, first used: if A, B, C lose A and then C, the next tag takes index 2 and the one
    // after it index 0.
    mPlaces[mFreePlaces.back()] = Entry{tag, count};
    mFreePlaces.pop_back();
  }
  ++mCount;
  return true;
}

bool TagTargetMap::Remove(const std::string& tag) {
  for (std::size_t i = 0; i < mPlaces.size(); ++i) {
    if (!mPlaces[i] || mPlaces[i]->first != tag) continue;
    mPlaces[i].reset();
    mFreePlaces.push_back(i);
    --mCount;
    return true;
  }
  return false;
}

std::vector<TagTargetMap::Entry> TagTargetMap::Entries() const {
  std::vector<Entry> entries;
  for (const std::optional<Entry>& place : mPlaces)
    if (place) entries.push_back(*place);
  return entries;
}

}  // namespace vh
