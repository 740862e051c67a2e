#pragma once
// A vertical recycling list: only the cells that cover the view (and a little beyond) exist;
// cells are taken from an item source at either end as the view moves and given back when
// they leave it. Each new cell is handed to ProvideData with the list entry it shows. Cells
// are stacked from the top of the content, which the list sizes itself.
#include <memory>

#include "platform/object/Delegate.h"
#include "ui/views/ILoopItemSource.h"
#include "ui/views/ScrollViewBase.h"

namespace vh {

class LoopScrollRect : public ScrollViewBase {
 public:
  // Entries of the list; -1 for a list without a fixed count.
  int totalCount = -1;
  bool reverseDirection = false;
  // Extra distance beyond the view before a cell is given back.
  float threshold = 100;
  int contentConstraintCount = 1;
  float contentSpacing = 0;
  // (cell, entry) for every cell made.
  engine::Delegate<void(engine::Transform*, int)> ProvideData;

  virtual ILoopItemSource* itemSource() { return mItemSource.get(); }
  void SetItemSource(std::shared_ptr<ILoopItemSource> source) { mItemSource = std::move(source); }
  int itemTypeStart() const { return mItemTypeStart; }
  int itemTypeEnd() const { return mItemTypeEnd; }

  // Rebuilds the cells with entry `offset` at the top of the view.
  virtual void RefillCells(int offset = 0);
  // Rebuilds the cells so that the list's end, less `offset` entries, is at the bottom.
  void RefillCellsFromEnd(int offset = 0);

  void LateUpdate() override;

 protected:
  // How far beyond the view cells are made in advance.
  virtual float preloadDistance() const { return 0; }
  void ReturnAllCells();
  // Fills the view from the current entries; false when the source ran dry at once.
  void FillFromStart(bool atStart);
  // Each answers the size of the cell it added or removed, 0 when nothing changed.
  float NewItemAtStart();
  float NewItemAtEnd();
  float DeleteItemAtStart();
  float DeleteItemAtEnd();
  void UpdateItems();
  void Relayout();
  // Moves the content by dy without moving the cells on screen.
  void ShiftContent(float dy);
  float ViewHeight() const;

  int mItemTypeStart = 0;
  int mItemTypeEnd = 0;

 private:
  engine::RectTransform* AddCell(int index, bool atStart);

  std::shared_ptr<ILoopItemSource> mItemSource;
};

}  // namespace vh
