#include "selection/achievement/AchievementFollow.h"

#include "core/config/TableManager.h"
#include "platform/log/Debug.h"

namespace vh {

void AchievementFollow::Initial() {
  TableManager* tables = TableManager::GetSingleton();
  engine::JsonData* sheet = tables ? tables->GetSheet("Table", "Achievement") : nullptr;
  if (!sheet) {
    engine::Debug::LogError("No sheet Table/Achievement for the achievements.");
    return;
  }
  mTemplateCount = sheet->Count();
}

void AchievementFollow::AppendFollowTrigger(IFollowTrigger* trigger) {
  if (trigger) mTriggerReceivers.emplace_back(trigger);
}

}  // namespace vh
