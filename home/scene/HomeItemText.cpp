/*
 * Finds the sheet row of a place's first variant; callers must expect null, which follows an empty
 * variant list, a missing manager or an unknown id, with a log in each case.
 */
#include "home/scene/HomeItemText.h"

#include "home/scene/HomeManager.h"
#include "home/scene/HomeMark.h"
#include "platform/log/Debug.h"

namespace vh {

const HomeItemInfo* FirstItemRow(const HomeMark& mark) {
  if (mark.TemplateItems.empty()) {
    engine::Debug::LogError(kNoMarkItemsLog);
    return nullptr;
  }
  const std::uint32_t first = mark.TemplateItems.front();
  const HomeManager* manager = HomeManager::GetSingleton();
  const HomeItemInfo* row = manager ? manager->GetHomeItemInfo(static_cast<int>(first)) : nullptr;
  if (!row) engine::Debug::LogError(kItemMissingLog + std::to_string(first) + " mark name:" + mark.GetName());
  return row;
}

}  // namespace vh
