/*
 * Keeps just enough cells alive to cover the view. mItemTypeStart and mItemTypeEnd bound the
 * entries in use, the end exclusive, and move by one with each cell added or removed. A refill
 * empties that range, returns the old cells and fills from one side; afterwards LateUpdate
 * compares the content's bounds with the view's and adjusts both ends. Each change ends in
 * Relayout, and changes at the top also shift the content so that the remaining cells stay put on
 * screen.
 */
#include "ui/views/LoopScrollRect.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"

namespace vh {
namespace {

float CellHeight(const engine::RectTransform& cell) { return cell.rect().height; }

engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

}  // namespace

float LoopScrollRect::ViewHeight() const { return viewRect()->rect().height; }

void LoopScrollRect::ReturnAllCells() {
  engine::RectTransform* c = content();
  if (!c) return;
  // Runs backwards because a returned cell may leave the content, which would move the later
  // indices down.
  for (int i = c->childCount() - 1; i >= 0; --i) {
    engine::Transform* cell = c->GetChild(i);
    // A cell the source does not take back is detached, so it cannot stay in the rebuilt list.
    if (!itemSource() || !itemSource()->ReturnObject(cell)) cell->gameObject()->SetParent(nullptr);
  }
}

void LoopScrollRect::RefillCells(int offset) {
  if (!itemSource() || !content()) return;
  StopMovement();
  // Both ends are equal, so the range starts empty. In reverse, 20 entries and offset 3 give 17,
  // and the first cell made shows entry 16.
  mItemTypeStart = mItemTypeEnd = reverseDirection ? totalCount - offset : offset;
  ReturnAllCells();
  FillFromStart(reverseDirection);
  // Needed after the fill, since adding cells at the start shifts the content.
  content()->SetAnchoredPosition({content()->anchoredPosition().x, 0});
}

void LoopScrollRect::RefillCellsFromEnd(int offset) {
  if (!itemSource() || !content()) return;
  if (totalCount < 0) {  // an endless list has no end to fill from
    RefillCells(offset);
    return;
  }
  StopMovement();
  // Without reverse, 20 entries and offset 0 start at 20, and filling at the start then makes
  // entries 19, 18 and so on upwards.
  mItemTypeStart = mItemTypeEnd = reverseDirection ? offset : totalCount - offset;
  ReturnAllCells();
  FillFromStart(!reverseDirection);
  // The part of the content that does not fit: 700 of content in a view of 500 is moved up by 200
  // to show its bottom. Shorter content stays at 0.
  float hidden = std::max(0.0f, content()->rect().height - ViewHeight());
  content()->SetAnchoredPosition({content()->anchoredPosition().x, reverseDirection ? 0 : hidden});
}

void LoopScrollRect::FillFromStart(bool atStart) {
  float toFill = ViewHeight() + preloadDistance(), filled = 0;
  while (filled < toFill) {
    float size = atStart ? NewItemAtStart() : NewItemAtEnd();
    // Zero means the list's end or no cell to be had; going on would loop forever.
    if (size <= 0) break;
    filled += size;
  }
}

engine::RectTransform* LoopScrollRect::AddCell(int index, bool atStart) {
  engine::RectTransform* c = content();
  engine::GameObject* object = itemSource() ? itemSource()->GetObject(index) : nullptr;
  engine::RectTransform* cell = object ? RectOf(object->transform()) : nullptr;
  if (!c || !cell) return nullptr;
  object->SetParent(c->gameObject());
  object->SetActive(true);
  if (atStart) cell->SetAsFirstSibling();
  else cell->SetAsLastSibling();
  // Comes before the callers read the cell's height, so a listener may still resize it.
  ProvideData.Invoke(cell, index);
  return cell;
}

float LoopScrollRect::NewItemAtStart() {
  // A negative totalCount skips this limit, so entry numbers can run below zero.
  if (totalCount >= 0 && mItemTypeStart <= 0) return 0;
  // Read before AddCell, which would count the new cell too. Spacing lies only between cells, so
  // the first one adds none.
  bool hadCells = content() && content()->childCount() > 0;
  engine::RectTransform* cell = AddCell(mItemTypeStart - 1, true);
  if (!cell) return 0;
  --mItemTypeStart;
  float size = CellHeight(*cell) + (hadCells ? contentSpacing : 0);
  Relayout();
  // Keep the cells already shown where they are.
  if (hadCells) ShiftContent(size);
  return size;
}

float LoopScrollRect::NewItemAtEnd() {
  if (totalCount >= 0 && mItemTypeEnd >= totalCount) return 0;
  bool hadCells = content() && content()->childCount() > 0;
  engine::RectTransform* cell = AddCell(mItemTypeEnd, false);
  if (!cell) return 0;
  ++mItemTypeEnd;
  Relayout();
  return CellHeight(*cell) + (hadCells ? contentSpacing : 0);
}

float LoopScrollRect::DeleteItemAtStart() {
  engine::RectTransform* c = content();
  // The last remaining cell is never removed, so the list keeps a place to grow from.
  if (!c || c->childCount() <= 1) return 0;
  auto* cell = RectOf(c->GetChild(0));
  float size = CellHeight(*cell) + contentSpacing;
  if (!itemSource() || !itemSource()->ReturnObject(cell)) cell->gameObject()->SetParent(nullptr);
  ++mItemTypeStart;
  Relayout();
  // The content hangs from its top, so losing a cell there would pull the rest up; moving it down
  // by the cell and its spacing cancels that.
  ShiftContent(-size);
  return size;
}

float LoopScrollRect::DeleteItemAtEnd() {
  engine::RectTransform* c = content();
  if (!c || c->childCount() <= 1) return 0;
  auto* cell = RectOf(c->GetChild(c->childCount() - 1));
  float size = CellHeight(*cell) + contentSpacing;
  if (!itemSource() || !itemSource()->ReturnObject(cell)) cell->gameObject()->SetParent(nullptr);
  --mItemTypeEnd;
  Relayout();
  return size;
}

void LoopScrollRect::ShiftContent(float dy) {
  engine::Vector2 shift{0, dy};
  content()->SetAnchoredPosition(content()->anchoredPosition() + shift);
  // A running drag and the inertia measure from the shifted place too.
  mContentStartPosition += shift;
  mPrevPosition += shift;
}

// Stacks the cells downwards from the top centre: heights 100 and 80 with spacing 10 give
// positions 0 and -110 and a content height of 190.
void LoopScrollRect::Relayout() {
  engine::RectTransform* c = content();
  if (!c) return;
  float y = 0;
  for (int i = 0; i < c->childCount(); ++i) {
    auto* cell = RectOf(c->GetChild(i));
    if (!cell) continue;
    if (i > 0) y += contentSpacing;
    cell->SetAnchorMin({0.5f, 1});
    cell->SetAnchorMax({0.5f, 1});
    cell->SetPivot({0.5f, 1});
    cell->SetAnchoredPosition({0, -y});
    y += CellHeight(*cell);
  }
  c->SetSizeDelta({c->sizeDelta().x, y});
  UpdateBounds();
}

void LoopScrollRect::UpdateItems() {
  engine::RectTransform* c = content();
  if (!c || !itemSource()) return;
  UpdateBounds();
  float preload = preloadDistance();
  // The margin that must remain past the view, not counting the cell, before that cell is given
  // back. Threshold 100 with preload 0 gives 100, with preload 80 gives 80; staying at or above
  // preload keeps cells from being removed and remade in turn.
  float keep = std::max(threshold - preload, preload);
  // How far the content reaches below the view: a view bottom of -500 and a content bottom of -620
  // give 120. A negative value is a gap to fill.
  auto below = [this] { return mViewBounds.min().y - mContentBounds.min().y; };
  auto above = [this] { return mContentBounds.max().y - mViewBounds.max().y; };
  auto lastSize = [c] { return CellHeight(*RectOf(c->GetChild(c->childCount() - 1))); };
  auto firstSize = [c] { return CellHeight(*RectOf(c->GetChild(0))); };
  // Each end either grows or shrinks in one call, never both, and the bounds are refreshed after
  // each cell because the next test reads them.
  if (below() < preload) {
    while (below() < preload && NewItemAtEnd() > 0) UpdateBounds();
  } else if (c->childCount() > 1 && below() - lastSize() > keep) {
    while (c->childCount() > 1 && below() - lastSize() > keep && DeleteItemAtEnd() > 0) UpdateBounds();
  }
  if (above() < preload) {
    while (above() < preload && NewItemAtStart() > 0) UpdateBounds();
  } else if (c->childCount() > 1 && above() - firstSize() > keep) {
    while (c->childCount() > 1 && above() - firstSize() > keep && DeleteItemAtStart() > 0) UpdateBounds();
  }
}

void LoopScrollRect::LateUpdate() {
  // Runs first so that the base class works with the content's new size and position.
  UpdateItems();
  ScrollViewBase::LateUpdate();
}

}  // namespace vh
