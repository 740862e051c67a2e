#pragma once
// One level of the award window: a normal award for everybody and a token award for owners of
// the level-award pass, each claimed once. The claim bits live in the raw data of the row's
// item, so they travel with the player record.
#include <cstdint>
#include <vector>

#include "platform/data/JsonData.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class PlayerLevelAwardItem : public engine::Component {
 public:
  enum class PlayerLevelAwardState : int { Locked = 0, Unlocked = 1, Received = 2 };

  static constexpr std::int32_t AwardReceived = 1;
  static constexpr std::int32_t AwardReceivedVip = 2;

  engine::Ref<engine::Text> PlayerLevelText;
  engine::Ref<DynamicEventGameObject> GetAwardButton;
  engine::Ref<engine::Image> GetAwardImage;
  engine::Ref<engine::Image> GetAwardIcon;
  engine::Ref<LanguageTextBox> GetAwardText;
  engine::Ref<engine::Text> GetAwardCount;
  // The token part; the template may leave it out.
  engine::Ref<DynamicEventGameObject> VipGetAwardButton;
  engine::Ref<engine::Image> VipGetAwardImage;
  engine::Ref<engine::Image> VipGetAwardIcon;
  engine::Ref<LanguageTextBox> VipGetAwardText;
  engine::Ref<engine::Text> VipGetAwardCount;
  // One colour per state, by the state's number.
  std::vector<engine::Color> ButtonStateColor;
  std::vector<engine::Color> ButtonTextColor;

  void Initial(const engine::JsonData& row);
  void RefreshUI();

  static PlayerLevelAwardState GetAwardState(const engine::JsonData& row);
  static PlayerLevelAwardState GetAwardStateVip(const engine::JsonData& row);
  static int GetTextIdByState(PlayerLevelAwardState state);

  PlayerLevelAwardState normalState() const { return mState; }
  PlayerLevelAwardState vipState() const { return mVipState; }

  void GetAwardButton_Click(engine::PointerEventData&);
  void VipGetAwardButton_Click(engine::PointerEventData&);

 private:
  bool HasVipPart() const { return static_cast<bool>(VipGetAwardButton); }
  void Claim(bool vip);
  void DrawPart(PlayerLevelAwardState state, engine::Image* image, LanguageTextBox* text) const;

  engine::JsonData mRow;
  PlayerLevelAwardState mState = PlayerLevelAwardState::Locked;
  PlayerLevelAwardState mVipState = PlayerLevelAwardState::Locked;
};

}  // namespace vh
