#pragma once
// Where the values a layout reads changed since the layout pass last took the marks: the
// objects changed, the objects whose child lists changed (which matter only to a group there),
// or "anywhere" when a change was made with no object at hand (the pass then lays out
// everything, as it would after any change).
#include <cstdint>
#include <vector>

#include "platform/object/Ref.h"

namespace engine {

class GameObject;

class LayoutMarks {
 public:
  // A null object marks anywhere.
  static void Mark(GameObject* at);
  static void MarkChildList(GameObject* parent);
  static void MarkAnywhere() { sAnywhere = true; }
  static bool empty() { return !sAnywhere && sObjects.empty() && sChildLists.empty(); }
  // Hands the marks to the layout pass and starts a new set; objects destroyed since they were
  // marked read as null.
  static void Take(std::vector<Ref<GameObject>>& objects, std::vector<Ref<GameObject>>& childLists, bool& anywhere);

 private:
  // Past this many objects a pass lays out everything anyway; keeps the list bounded in a run
  // without layout passes.
  static constexpr std::size_t kMaxObjects = 4096;
  static inline bool sAnywhere = true;
  static inline std::uint64_t sEpoch = 1;
  static inline std::vector<Ref<GameObject>> sObjects;
  static inline std::vector<Ref<GameObject>> sChildLists;
};

}  // namespace engine
