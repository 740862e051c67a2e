/*
 * Fills the achievement page once its window calls Initial: first the points label, then the
 * achievement grid, then the milestone grid. This class creates the rows and decides their tint,
 * while the installed IProfileAchievements draws their content. Each part copes with missing data
 * by itself, so the label still appears when no achievement service is installed.
 */
#include "player/profile/ProfileAchNode.h"

#include <string>

#include "core/config/TableManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/profile/IProfileAchievements.h"
#include "ui/windows/WindowBase.h"

namespace vh {

void ProfileAchNode::Initial(WindowBase*) {
  const PlayerData* record = CurrentRecord();
  // Shows 0 when there is no current record.
  if (AchieveCount) AchieveCount->SetParams({std::to_string(record ? record->achievementPoint : 0)});
  AddAchievements();
  AddMilestones();
}

void ProfileAchNode::AddAchievements() {
  const IProfileAchievements* achievements = ServiceProvider<IProfileAchievements>::Get();
  if (!achievements) return;
  const Player* player = CurrentPlayer();
  for (std::int32_t id : achievements->AchievementIds()) {
    engine::GameObject* row = WindowBase::CreateUI(kItemTemplate, AchGrid.get(), kBundleGroup);
    // A failed creation ends the loop, since later rows use the same template and grid.
    if (!row) return;
    // Without a current player everything counts as not reached. Reached achievements keep their
    // icon's colours through white; the others are tinted opaque black.
    const bool reached = player && player->IsAchievementFinished(id);
    (void)achievements->ShowAchievement(*row, id, kIconGroup, reached ? engine::Color::white() : engine::Color{0, 0, 0, 1});
  }
}

void ProfileAchNode::AddMilestones() {
  const IProfileAchievements* achievements = ServiceProvider<IProfileAchievements>::Get();
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Table", "Icon") : nullptr;
  if (!achievements || !sheet || !sheet->IsObject()) return;
  const std::size_t count = sheet->Count();
  // Rows are fetched by the keys "1" to the row count, which fixes the display order whatever the
  // sheet's own order. The keys must therefore run without gaps: with keys 1, 2 and 4 the count is
  // 3, so 3 is logged as absent and 4 is not asked for.
  for (std::size_t k = 1; k <= count; ++k) {
    const engine::JsonData* row = sheet->Find(std::to_string(k));
    if (!row) {
      engine::Debug::LogError("ProfileAchNode: Table/Icon has " + std::to_string(count) + " rows but no row " +
                              std::to_string(k));
      continue;
    }
    engine::GameObject* entry = WindowBase::CreateUI(kMilestoneTemplate, IconGrid.get(), kBundleGroup);
    if (!entry) return;
    (void)achievements->ShowMilestone(*entry, *row);
  }
}

}  // namespace vh
