#pragma once
// The layout pass: the enabled layout controllers (groups and fitters) under the layout roots
// of what changed since the last pass are run, sizes gathered from the deepest controllers up,
// then set from the top down; widths first, then heights, since a height may depend on a width
// (wrapped text). A change's layout root is the object changed, or its topmost ancestor reached
// through parents that hold a controller (a group reads its children); a changed child list
// matters only where a controller holds it. A change made with no object at hand lays out
// everything. A pass that moves something is run again the next frame around what it moved,
// until one changes nothing.
#include <deque>
#include <vector>

#include "platform/object/Ref.h"

namespace engine {

class Component;
class GameObject;
class ILayoutController;
class RectTransform;

class LayoutRebuilder {
 public:
  static void Register(Component* component, ILayoutController* controller);
  static void Unregister(Component* component);
  static void RebuildAll();
  // Runs the controllers inside one rect's subtree now (lists that size their content at once).
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  static bool rebuilding();

 private:
  struct Entry {
    Component* component;
    ILayoutController* controller;
  };
  struct Ranked {
    int depth;
    bool ownSize;
    int index;  // in the list given, so a plain sort keeps equal entries in that order
    Entry entry;
  };
  // Buffers of one pass, kept between frames; a pass run from inside another gets its own.
  struct Scratch {
    std::vector<Ref<GameObject>> marked;
    std::vector<Ref<GameObject>> childLists;
    std::vector<const GameObject*> holders;
    std::vector<const GameObject*> roots;
    std::vector<Entry> entries;
    std::vector<Ranked> deepestFirst;
    std::vector<Ranked> topDown;
  };
  class ScratchLevel;
  static void KeepThoseUnderMarkedRoots(Scratch& scratch);
  static void Run(Scratch& scratch);
  static std::vector<Entry>& Controllers();
  static std::deque<Scratch>& ScratchPool();
};

}  // namespace engine
