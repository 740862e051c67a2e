#pragma once
// What the profile's achievement page needs of the achievement listener, which lives in the
// mode selection: that layer installs it with ServiceProvider. Without one the page shows no
// achievements and no milestones.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace engine {
class GameObject;
class JsonData;
}  // namespace engine

namespace vh {

class IProfileAchievements {
 public:
  virtual ~IProfileAchievements() = default;
  // The template ids of the achievement list, in list order.
  virtual std::vector<std::int32_t> AchievementIds() const = 0;
  // Draws the achievement into a row made from template "AchievementItem", its icon from the
  // bundle group given and tinted; false when the row or the id is unknown.
  virtual bool ShowAchievement(engine::GameObject& row, std::int32_t templateId, const std::string& iconGroup,
                               engine::Color tint) const = 0;
  // Fills an entry made from template "AchievementIcon" with a row of sheet Table/Icon.
  virtual bool ShowMilestone(engine::GameObject& entry, const engine::JsonData& row) const = 0;
};

}  // namespace vh
