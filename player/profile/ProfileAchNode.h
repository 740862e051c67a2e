#pragma once
// The profile's achievement page: the player's achievement points, every achievement tinted by
// whether it is reached, and the achievement-point milestones of sheet Table/Icon.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class WindowBase;

class ProfileAchNode : public engine::Component {
 public:
  static constexpr const char* kBundleGroup = "ui_profile";
  static constexpr const char* kIconGroup = "ui_achievement";
  static constexpr const char* kItemTemplate = "AchievementItem";
  static constexpr const char* kMilestoneTemplate = "AchievementIcon";

  engine::Ref<engine::GameObject> AchGrid;
  engine::Ref<engine::GameObject> IconGrid;
  engine::Ref<LanguageTextBox> AchieveCount;

  void Initial(WindowBase* winBase);

 private:
  void AddAchievements();
  void AddMilestones();
};

}  // namespace vh
