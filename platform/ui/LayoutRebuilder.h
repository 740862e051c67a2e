#pragma once
// The layout pass: every enabled layout controller (group or fitter) is run in a frame where
// something a layout reads has changed (TreeVersion::layout()), sizes gathered from the
// deepest controllers up, then set from the top down; widths first, then heights, since a
// height may depend on a width (wrapped text). A pass that moves something is run again the
// next frame, until one changes nothing.
#include <deque>
#include <vector>

namespace engine {

class Component;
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
    std::vector<Entry> entries;
    std::vector<Ranked> deepestFirst;
    std::vector<Ranked> topDown;
  };
  class ScratchLevel;
  static void Run(Scratch& scratch);
  static std::vector<Entry>& Controllers();
  static std::deque<Scratch>& ScratchPool();
};

}  // namespace engine
