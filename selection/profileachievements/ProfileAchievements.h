#pragma once
// The achievement list and rows for the profile window, from the current achievement listener.
#include "player/profile/IProfileAchievements.h"

namespace vh {

class ProfileAchievements : public IProfileAchievements {
 public:
  std::vector<std::int32_t> AchievementIds() const override;
  bool ShowAchievement(engine::GameObject& row, std::int32_t templateId, const std::string& iconGroup,
                       engine::Color tint) const override;
  bool ShowMilestone(engine::GameObject& entry, const engine::JsonData& row) const override;
};

// From now on the profile window lists the achievements.
void InstallProfileAchievements();

}  // namespace vh
