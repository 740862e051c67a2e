#pragma once
// The global shop's confirm dialog of the four special products: what the product gives,
// whether it is owned, its store price, the purchase and the restore. The mainland dialog
// differs only where its hooks say.
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "player/shop/GlobalItemPrice.h"
#include "player/shop/ShopItemType.h"
#include "player/shop/StorePay.h"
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

  // [kind (the edition's item type or an int), Action run after a purchase and after a restore]
  bool OnCreated(const WindowParams& param) override;
  void RefreshDialog();
  void OnBuyClick();
  void PayRestoreButton_Click();
  void OnClose();

  int Kind() const { return mKind; }
  // A restored product whose Table/Pay row names this dialog's product.
  bool IsContainItem(const std::vector<std::string>& productIds) const;

 protected:
  virtual std::optional<ShopProduct> Product() const { return GlobalShopProduct(mKind); }
  virtual PayEdition Edition() const { return PayEdition::Global; }
  // The not-bought button: the store's price.
  virtual void ShowNotBought(ShopProduct product);
  // The object hidden for the level-award pass besides the three icons.
  virtual engine::GameObject* LevelAwardHiddenDescription() const { return DescriNoAdOrTimeNode.get(); }

 private:
  bool Bought(ShopProduct product) const;
  void ShowBought();

  int mKind = 0;
  Action mCallback;
};

// Whether the bag holds the super gift's item.
bool OwnsSuperGift();

}  // namespace vh
