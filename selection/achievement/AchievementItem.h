#pragma once
// One achievement of a list: its icon (white when reached, black otherwise), title,
// description and points.
#include <string>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "selection/achievement/AchievementTemplate.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class AchievementItem : public engine::Component {
 public:
  engine::Ref<engine::Image> HeadIcon;
  engine::Ref<LanguageTextBox> TitleText;
  engine::Ref<LanguageTextBox> DescText;
  engine::Ref<engine::Text> AchPointText;

  void SetAchievement(const AchievementTemplate& achievement, const std::string& groupName, engine::Color colour);
};

}  // namespace vh
