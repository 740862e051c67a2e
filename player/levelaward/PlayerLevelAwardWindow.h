#pragma once
// The level award window: the player's level and experience bar, one row per level of sheet
// "PlayerLevelAward" of table "Table", and the pass offer that unlocks the token awards.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace engine {
class JsonData;
}

namespace vh {

class PlayerLevelAwardItem;

class PlayerLevelAwardWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "PlayerLevelAwardWindow_ios";
  static constexpr const char* kUIGroup = "playerlevelaward";
  static constexpr const char* kRowTemplatePrefix = "PlayerLevelAwardItem_";
  // The global shop's special-product window and its level-award product.
  static constexpr const char* kShopDialogName = "GlobalShopDialogWindow";
  static constexpr const char* kShopDialogGroup = "shop";
  static constexpr int kShopItemTypeLevelAward = 3;

  engine::Ref<engine::ScrollRect> ScrollView;
  engine::Ref<engine::GameObject> Grid;
  engine::Ref<DynamicEventGameObject> HollowTokenButton;
  engine::Ref<engine::Text> ExpText;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Slider> ExpSlider;
  std::string Postfix;

  static engine::GameObject* Show();
  // Opens the window after the given seconds of game time, on the window manager.
  static void DelayShow(float seconds);
  static bool HasLevelAward(std::uint32_t level);
  // The award sheet; null (logged) when the table lacks it.
  static const engine::JsonData* AwardTable();

  bool OnCreated(const WindowParams& param) override;
  void HollowTokenButton_Click(engine::PointerEventData&);
  // Redraws every row (after the pass was bought or restored).
  void RefreshRows();

  const std::vector<engine::Ref<PlayerLevelAwardItem>>& rows() const { return mRows; }

 private:
  std::vector<engine::Ref<PlayerLevelAwardItem>> mRows;
};

}  // namespace vh
