#pragma once
// Counters that move when the object tree changes, so that what is found by walking the tree
// (an element's canvas) can be kept until the tree changes again. Changes that a layout reads
// also leave a mark on the object changed, so the layout pass can lay out only around it.
#include <cstdint>

#include "platform/object/LayoutMarks.h"

namespace engine {

class GameObject;

class TreeVersion {
 public:
  // Parents, components and their enabled flags.
  static std::uint64_t structure() { return sStructure; }
  static void StructureChanged() {
    ++sStructure;
    LayoutChanged();
  }
  static void StructureChangedAt(GameObject* at) {
    ++sStructure;
    LayoutChangedAt(at);
  }
  // Anything a layout reads: the structure, active flags, sibling order, transform values and
  // the settings of texts, images and layout components.
  static std::uint64_t layout() { return sLayout; }
  static void LayoutChanged() {
    ++sLayout;
    LayoutMarks::MarkAnywhere();
  }
  static void LayoutChangedAt(GameObject* at) {
    ++sLayout;
    LayoutMarks::Mark(at);
  }
  // A child added, removed or moved among its siblings; null for the world's roots.
  static void ChildListChanged(GameObject* parent) {
    ++sLayout;
    LayoutMarks::MarkChildList(parent);
  }
  // Sets a value a layout reads, moving the layout counter only when the value changes.
  template <class T>
  static void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    LayoutChanged();
  }
  template <class T>
  static void SetAt(GameObject* at, T& field, const T& value) {
    if (field == value) return;
    field = value;
    LayoutChangedAt(at);
  }

 private:
  static inline std::uint64_t sStructure = 1;
  static inline std::uint64_t sLayout = 1;
};

}  // namespace engine
