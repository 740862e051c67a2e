#pragma once
// Base of every saved record: a change marks the record and its ancestors, so the save task
// asks only the root whether anything needs writing, and clears the whole tree after a write.
//
// Links are plain pointers kept sound by the records themselves: a destroyed record leaves its
// parent's child list and orphans its children, and a copy starts clean and unlinked.
#include <vector>

namespace vh {

class DirtyData {
 public:
  DirtyData() = default;
  DirtyData(const DirtyData&) noexcept {}
  DirtyData& operator=(const DirtyData&) noexcept { return *this; }
  virtual ~DirtyData();

  // Stores the parent and appends this record to its child list. Linking again under the same
  // parent changes nothing; under another parent it moves the record.
  virtual void InitialDirtyData(DirtyData* parent);
  // This record's own mark; changes of children were carried up when they were made.
  [[nodiscard]] virtual bool IsDirty() const { return mIsDirty; }
  // Clears this record, then each linked child in link order.
  virtual void ClearDirty();
  // Marks this record and every ancestor up to the root.
  virtual void Dirty();

  void AddChild(DirtyData* child);
  // Unlinks a child before its owner erases it, so no child list points at a freed record.
  void RemoveChild(DirtyData* child);

  [[nodiscard]] DirtyData* Parent() const { return mParent; }
  [[nodiscard]] const std::vector<DirtyData*>& Children() const { return mChildren; }

 private:
  DirtyData* mParent = nullptr;
  std::vector<DirtyData*> mChildren;
  bool mIsDirty = false;
};

}  // namespace vh
