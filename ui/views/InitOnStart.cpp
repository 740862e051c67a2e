/*
 * Passes totalCount to the list beside it before every refill, since the list works out its range
 * from that count.
 */
#include "ui/views/InitOnStart.h"

#include <cstdint>

#include "platform/object/GameObject.h"
#include "ui/views/LoopScrollRect.h"

namespace vh {

void InitOnStart::Start() {
  if (!IsAutoRefill) return;
  if (auto* list = GetComponent<LoopScrollRect>()) {
    list->totalCount = totalCount;
    list->RefillCellsFromEnd(0);
  }
}

void InitOnStart::RefillCellsInitial(int cellindex) {
  auto* list = GetComponent<LoopScrollRect>();
  if (!list) return;
  list->totalCount = totalCount;
  // Signed 32-bit sums as the callers pass them; computed wide so they cannot overflow.
  std::int64_t offset = cellindex;
  // With 20 entries and 5 to a screen, index 18 gives 23 > 20, so the offset becomes 15.
  if (static_cast<std::int64_t>(cellindex) + FullScreenItems > totalCount)
    offset = static_cast<std::int64_t>(totalCount) - FullScreenItems;
  // A list shorter than one screen, or a count of -1, makes the offset negative; it then becomes
  // 0.
  if (offset <= 0) offset = 0;
  list->RefillCellsFromEnd(static_cast<int>(offset));
}

void InitOnStart::RefillCells(int offset) {
  auto* list = GetComponent<LoopScrollRect>();
  if (!list) return;
  list->totalCount = totalCount;
  list->RefillCells(offset);
}

}  // namespace vh
