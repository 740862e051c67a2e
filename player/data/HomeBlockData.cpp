/*
 * Finds, adds and drops marks, keeping each one linked to its block and marking the block dirty
 * when the set changes.
 */
#include "player/data/HomeBlockData.h"

namespace vh {

HomeMarkData* HomeBlockData::GetMarkData(const std::string& markName) {
  auto found = markMap.find(markName);
  return found == markMap.end() ? nullptr : &found->second;
}

HomeMarkData* HomeBlockData::NewMarkData(const std::string& markName) {
  if (markMap.contains(markName)) return nullptr;
  HomeMarkData& mark = markMap[markName];
  mark.InitialDirtyData(this);
  Dirty();
  return &mark;
}

void HomeBlockData::RemoveMarkData(const std::string& markName) {
  auto found = markMap.find(markName);
  if (found == markMap.end()) return;
  // Unlinking comes first, while the mark still exists; after the erase the pointer would dangle.
  RemoveChild(&found->second);
  markMap.erase(found);
  Dirty();
}

void HomeBlockData::InitialDirtyData(DirtyData* parent) {
  DirtyData::InitialDirtyData(parent);
  for (auto& [name, mark] : markMap) mark.InitialDirtyData(this);
}

}  // namespace vh
