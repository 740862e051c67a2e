#pragma once
// Counters that move when the object tree changes, so that what is found by walking the tree
// (an element's canvas) can be kept until the tree changes again.
#include <cstdint>

namespace engine {

class TreeVersion {
 public:
  // Parents, components and their enabled flags.
  static std::uint64_t structure() { return sStructure; }
  static void StructureChanged() {
    ++sStructure;
    ++sLayout;
  }
  // Anything a layout reads: the structure, active flags, sibling order, transform values and
  // the settings of texts, images and layout components.
  static std::uint64_t layout() { return sLayout; }
  static void LayoutChanged() { ++sLayout; }
  // Sets a value a layout reads, moving the layout counter only when the value changes.
  template <class T>
  static void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ++sLayout;
  }

 private:
  static inline std::uint64_t sStructure = 1;
  static inline std::uint64_t sLayout = 1;
};

}  // namespace engine
