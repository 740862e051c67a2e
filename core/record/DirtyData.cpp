/*
 * Keeps a tree of records linked both ways and moves dirty marks through it: Dirty climbs to the
 * root, ClearDirty descends to the leaves. AddChild and RemoveChild change both ends of a link
 * together, and the destructor relies on that to detach a record from its parent and children.
 */
#include "core/record/DirtyData.h"

#include <algorithm>

namespace vh {

DirtyData::~DirtyData() {
  if (mParent) mParent->RemoveChild(this);
  for (DirtyData* child : mChildren) child->mParent = nullptr;
}

void DirtyData::InitialDirtyData(DirtyData* parent) {
  // A null parent ends up here too, and simply unlinks the record.
  if (mParent && mParent != parent) mParent->RemoveChild(this);
  if (parent) parent->AddChild(this);
}

void DirtyData::ClearDirty() {
  mIsDirty = false;
  for (DirtyData* child : mChildren) child->ClearDirty();
}

void DirtyData::Dirty() {
  mIsDirty = true;
  if (mParent) mParent->Dirty();
}

void DirtyData::AddChild(DirtyData* child) {
  if (!child || child == this) return;
  if (std::find(mChildren.begin(), mChildren.end(), child) != mChildren.end()) return;
  // The old parent goes first, because its RemoveChild sets the child's parent to null.
  if (child->mParent && child->mParent != this) child->mParent->RemoveChild(child);
  child->mParent = this;
  mChildren.push_back(child);
}

void DirtyData::RemoveChild(DirtyData* child) {
  auto found = std::find(mChildren.begin(), mChildren.end(), child);
  if (found == mChildren.end()) return;
  mChildren.erase(found);
  child->mParent = nullptr;
}

}  // namespace vh
