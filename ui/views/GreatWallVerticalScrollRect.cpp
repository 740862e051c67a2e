/*
 * Rebuilds the cells from a given entry, leaves the content at y 2000 and turns multi-touch off.
 */
#include "ui/views/GreatWallVerticalScrollRect.h"

#include "platform/log/Debug.h"
#include "platform/ui/Input.h"

namespace vh {

void GreatWallVerticalScrollRect::RefillCells(int offset) {
  engine::RectTransform* c = content();
  if (!itemSource() || !c) return;
  StopMovement();
  mItemTypeStart = mItemTypeEnd = reverseDirection ? totalCount - offset : offset;
  // Only warns, and the refill goes on: with 3 entries to a line, offset 4 leaves remainder 1.
  if (totalCount >= 0 && contentConstraintCount > 0 && mItemTypeStart % contentConstraintCount != 0)
    engine::Debug::LogWarning(kStrangeGrid);
  ReturnAllCells();
  FillFromStart(reverseDirection);
  c->SetAnchoredPosition({c->anchoredPosition().x, 0});
  c->SetAnchoredPosition(c->anchoredPosition() + engine::Vector2{0, 2000});
  engine::Input::SetMultiTouchEnabled(false);
}

}  // namespace vh
