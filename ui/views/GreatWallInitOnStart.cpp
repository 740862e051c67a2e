/*
 * Sets totalCount before RefillCells, because the refill reads it to know where the list ends.
 */
#include "ui/views/GreatWallInitOnStart.h"

#include "platform/object/GameObject.h"
#include "ui/views/GreatWallVerticalScrollRect.h"

namespace vh {

void GreatWallInitOnStart::Start() {
  if (auto* list = GetComponent<GreatWallVerticalScrollRect>()) {
    list->totalCount = totalCount;
    list->RefillCells(0);
  }
}

}  // namespace vh
