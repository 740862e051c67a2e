/*
 * Collects the objects a layout pass must look at, each once per list. An object stores the epoch
 * of its last mark, so a repeat is caught by one comparison, and Take makes old marks stale by
 * raising the epoch.
 */
#include "platform/object/LayoutMarks.h"

#include "platform/object/GameObject.h"

namespace engine {

namespace {

void Add(std::vector<Ref<GameObject>>& list, GameObject* at, std::uint64_t& markedIn, std::uint64_t epoch,
         std::size_t most, bool& anywhere) {
  if (markedIn == epoch) return;
  markedIn = epoch;
  // A full list drops the new object and sets the flag instead, after which marking returns at
  // once until Take.
  if (list.size() >= most) anywhere = true;
  else list.emplace_back(at);
}

}  // namespace

void LayoutMarks::Mark(GameObject* at) {
  if (sAnywhere) return;
  if (!at) sAnywhere = true;
  else Add(sObjects, at, at->mLayoutMarkEpoch, sEpoch, kMaxObjects, sAnywhere);
}

void LayoutMarks::MarkChildList(GameObject* parent) {
  if (sAnywhere || !parent) return;
  Add(sChildLists, parent, parent->mChildListMarkEpoch, sEpoch, kMaxObjects, sAnywhere);
}

void LayoutMarks::Take(std::vector<Ref<GameObject>>& objects, std::vector<Ref<GameObject>>& childLists,
                       bool& anywhere) {
  objects.clear();
  objects.swap(sObjects);
  childLists.clear();
  childLists.swap(sChildLists);
  anywhere = sAnywhere;
  sAnywhere = false;
  ++sEpoch;
}

}  // namespace engine
