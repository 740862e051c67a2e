/*
 * Fills the window once, while it is being created: it wires the close control, writes the
 * player's points, then builds one tile per achievement and one icon per milestone row. The
 * achievements come from the current AchievementFollow, the milestones straight from the sheet.
 * Missing tables, player or template objects leave their part blank instead of making creation
 * fail.
 */
#include "selection/achievement/AchievementWindow.h"

#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "selection/achievement/AchievementFollow.h"
#include "selection/achievement/AchievementIcon.h"
#include "selection/achievement/AchievementItem.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

bool AchievementWindow::OnCreated(const WindowParams&) {
  if (engine::GameObject* close = CloseButton.get()) {
    // The handler keeps a Ref and resolves it at click time, so a click that arrives after the
    // window has gone does nothing.
    engine::Ref<AchievementWindow> self(this);
    DynamicEventGameObject::Get(close)->Click.Add([self](engine::PointerEventData&) {
      if (AchievementWindow* window = self.get()) engine::Destroy(window->gameObject());
    });
  }
  const PlayerData* record = CurrentRecord();
  const Player* player = CurrentPlayer();
  if (AchieveCount) AchieveCount->SetText(std::to_string(record ? record->achievementPoint : 0));
  if (const AchievementFollow* follow = AchievementFollow::Current())
    for (const AchievementTemplate& achievement : follow->AchievementList()) {
      engine::GameObject* made = CreateUI("AchievementItem", AchGrid.get());
      auto* item = made ? made->GetComponent<AchievementItem>() : nullptr;
      // Without a player nothing counts as reached, and such tiles get opaque black instead of
      // white.
      const bool reached = player && player->IsAchievementFinished(achievement.TemplateId);
      if (item) item->SetAchievement(achievement, GroupName(), reached ? engine::Color::white() : engine::Color{0, 0, 0, 1});
    }
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* milestones = tables ? tables->GetSheet("Table", "Icon") : nullptr;
  // Milestone rows are keyed "1", "2" and so on, and the first missing number ends the loop: with
  // keys 1, 2 and 4 only two icons appear.
  for (std::size_t n = 1; milestones && milestones->IsObject(); ++n) {
    const engine::JsonData* row = milestones->Find(std::to_string(n));
    if (!row) break;
    engine::GameObject* made = CreateUI("AchievementIcon", IconGrid.get());
    if (auto* icon = made ? made->GetComponent<AchievementIcon>() : nullptr) icon->SetData(*row);
  }
  return true;
}

}  // namespace vh
