/*
 * Fills one row of an achievement list from its template; the caller supplies the sprite group and
 * the icon colour, and a widget that is not set is skipped.
 */
#include "selection/achievement/AchievementItem.h"

#include "ui/screen/UIUtility.h"

namespace vh {

void AchievementItem::SetAchievement(const AchievementTemplate& achievement, const std::string& groupName,
                                     engine::Color colour) {
  if (HeadIcon) {
    HeadIcon->SetSprite(UIUtility::CreateSpriteByRawGroup(achievement.Icon, groupName));
    HeadIcon->SetColor(colour);
  }
  // Title and description are text ids, while the points are shown as a plain number.
  if (TitleText) TitleText->SetTextId(achievement.TitleId);
  if (DescText) DescText->SetTextId(achievement.DescId);
  if (AchPointText) AchPointText->SetText(std::to_string(achievement.AwardPoint));
}

}  // namespace vh
