/*
 * Serves achievement data to the profile window by asking AchievementFollow::Current() when
 * called, so it keeps no copy that could go stale. The Show methods pass data to a component found
 * on the given object and return false if they cannot.
 */
#include "selection/profileachievements/ProfileAchievements.h"

#include "core/switch/ServiceProvider.h"
#include "platform/object/GameObject.h"
#include "selection/achievement/AchievementFollow.h"
#include "selection/achievement/AchievementIcon.h"
#include "selection/achievement/AchievementItem.h"

namespace vh {

std::vector<std::int32_t> ProfileAchievements::AchievementIds() const {
  std::vector<std::int32_t> ids;
  // Without a current listener the list is simply empty.
  if (const AchievementFollow* follow = AchievementFollow::Current())
    for (const AchievementTemplate& achievement : follow->AchievementList()) ids.push_back(achievement.TemplateId);
  return ids;
}

bool ProfileAchievements::ShowAchievement(engine::GameObject& row, std::int32_t templateId, const std::string& iconGroup,
                                          engine::Color tint) const {
  const AchievementFollow* follow = AchievementFollow::Current();
  const AchievementTemplate* achievement = follow ? follow->GetAchievement(templateId) : nullptr;
  auto* item = row.GetComponent<AchievementItem>();
  // Both are checked before the row is touched, so false means that it was left unchanged.
  if (!achievement || !item) return false;
  item->SetAchievement(*achievement, iconGroup, tint);
  return true;
}

bool ProfileAchievements::ShowMilestone(engine::GameObject& entry, const engine::JsonData& row) const {
  auto* icon = entry.GetComponent<AchievementIcon>();
  if (!icon) return false;
  icon->SetData(row);
  return true;
}

void InstallProfileAchievements() {
  // Static, so the pointer handed out by the installed function stays valid after this call
  // returns.
  static ProfileAchievements achievements;
  ServiceProvider<IProfileAchievements>::Install([] { return static_cast<IProfileAchievements*>(&achievements); });
}

}  // namespace vh
