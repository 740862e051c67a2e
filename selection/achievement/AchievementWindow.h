#pragma once
// Every achievement and every milestone with the player's points. Nothing in the game opens it
// yet; it takes no window parameters.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AchievementWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "AchievementWindow";

  engine::Ref<engine::GameObject> IconGrid;
  engine::Ref<engine::GameObject> AchGrid;
  engine::Ref<engine::Text> AchieveCount;
  engine::Ref<engine::GameObject> CloseButton;

  bool OnCreated(const WindowParams& param) override;
};

}  // namespace vh
