#pragma once
// One avatar part of the wardrobe: its icon, name and "new" label, and a state button that
// unlocks it by an advert, buys it or wears it. Holding the background previews the part.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/AssetRef.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/data/BagTemplateItem.h"
#include "player/data/ItemType.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class ProfileAvatarItem : public engine::Component {
 public:
  static constexpr int kLevelLockedTextId = 1314;
  static constexpr int kAdvertUnlockTextId = 1181;
  static constexpr int kWornTextId = 1180;
  static constexpr int kWearTextId = 1179;
  static constexpr int kTooFewDiamondsTextId = 1426;
  static constexpr int kTooFewGoldTextId = 1031;
  // StateColors and StateSprite: one entry per state, and this one for an owned part not worn.
  static constexpr std::size_t kOwnedNotWorn = 4;

  engine::Delegate<void(ProfileAvatarItem*)> DataChange;
  engine::Delegate<void(ProfileAvatarItem*, bool)> DataPreView;

  engine::Ref<engine::Image> Icon;
  engine::Ref<LanguageTextBox> NameTextId;
  engine::Ref<DynamicEventGameObject> Button;
  engine::Ref<DynamicEventGameObject> BackgroundButton;
  engine::Ref<engine::Image> ButtonImage;
  engine::Ref<LanguageTextBox> ButtonText;
  engine::Ref<engine::GameObject> ButtonADImage;
  engine::Ref<engine::Text> ButtonValue;
  engine::Ref<engine::Image> ButtonValueIcon;
  engine::Ref<LanguageTextBox> NewItemText;
  engine::Ref<engine::Image> BackgroundImage;
  std::vector<engine::Color> StateColors;
  std::vector<engine::AssetRef<engine::SpriteAsset>> StateSprite;
  // 0 normal, 1 worn.
  std::vector<engine::Color> UsedColor;

  // The row shown, or null before the first SetData.
  const BagTemplateItem* Item() const { return mItem ? &*mItem : nullptr; }

  void Initial();
  void SetData(const BagTemplateItem& item);
  void Refresh();
  void Button_Click(engine::PointerEventData&);
  void BackgroundButton_MouseDown(engine::PointerEventData&) { DataPreView.Invoke(this, true); }
  void BackgroundButton_MouseUp(engine::PointerEventData&) { DataPreView.Invoke(this, false); }
  void SetNoClick(int textId, std::vector<std::string> param);

 private:
  void ShowState(std::size_t look, std::size_t background);
  void UnlockByAdvert();
  void Buy();
  void Wear();

  std::optional<BagTemplateItem> mItem;
};

}  // namespace vh
