#pragma once
// The global shop's confirm dialog of the four special products: what the product gives,
// whether it is owned, its store price, the purchase and the restore.
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "player/shop/GlobalItemPrice.h"
#include "player/shop/ShopItemType.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class GlobalShopDialogWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "GlobalShopDialogWindow";
  static constexpr const char* kUIGroup = "shop";

  engine::Ref<engine::GameObject> IconCoin, IconTime, IconNoTV, IconStamina, DescriNoAdOrTimeNode, SuperGiftTips, Btn_Restore;
  engine::Ref<LanguageTextBox> DescriSteamina, DescriCoin, DescriNoAdOrTime, DescriText, Ttile, Btn_Text;
  engine::Ref<GlobalItemPrice> ItemPrice;
  engine::Ref<engine::Button> Btn_Buy;
  // The template's close control (the engine binds no handler by name).
  engine::Ref<engine::GameObject> CloseButton;

  // [kind (GlobalShopItemType or int), Action run after a purchase and after a restore]
  bool OnCreated(const WindowParams& param) override;
  void RefreshDialog();
  void OnBuyClick();
  void PayRestoreButton_Click();
  void OnClose();

  GlobalShopItemType Kind() const { return mPayItemType; }
  // A restored product whose Table/Pay row names this dialog's kind.
  bool IsContainItem(const std::vector<std::string>& productIds) const;

 private:
  bool Bought() const;
  void ShowBought();

  GlobalShopItemType mPayItemType = GlobalShopItemType::Illeagl;
  Action mCallback;
};

// The Table/Pay "LogicType" of a dialog kind.
const char* ShopLogicTypeName(int kind);
// A restored product whose row's "LogicType" is the name; rows missing are skipped.
bool RestoredProductOfKind(const std::vector<std::string>& productIds, const std::string& logicType);
// Whether the bag holds the super gift's item.
bool OwnsSuperGift();

}  // namespace vh
