#pragma once
// The global edition's shop page, docked in the main window: store products by the object names
// of its buttons, stamina for gold, hints for diamonds and the confirm dialogs of the special
// products.
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/shop/GlobalItemPrice.h"
#include "player/shop/ShopItemType.h"
#include "player/shop/StorePay.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr const char* kShopPageTemplate = "GlobalNewShopWindow";
inline constexpr const char* kShopPageGroup = "ui_shop";
inline constexpr const char* kWatchAdForSteaminaCountKey = "Key_WatchAdForSteaminaCount";

class GlobalNewShopWindow : public WindowBase, public IMainWinItem {
 public:
  std::vector<engine::Ref<engine::GameObject>> ShopGroup;
  engine::Ref<engine::Image> SupeGift1;
  engine::Ref<engine::Image> ImgVip;
  engine::Ref<engine::GameObject> WatchAdForStaminaAdImage;
  engine::Ref<engine::Text> WatchAdForGoldCountText, HintFindoutCountText;
  engine::Ref<engine::Text> GoldPerStaminaText, GoldFiveStaminaText, GoldTenStaminaText;
  engine::Ref<engine::Text> DiamondFiveHintText, DiamondTenSHintText, DiamondThirtyHintText;
  engine::Ref<LanguageTextBox> ReaminWatchAdForSteaminaCount;
  std::vector<engine::Ref<DynamicEventGameObject>> ShopItemButton;

  static void Pay(const std::string& payId, StorePay::Success success, StorePay::Failed failed) {
    StorePay::Pay(payId, std::move(success), std::move(failed), PayEdition::Global);
  }

  // IMainWinItem
  void Initial(WindowBase* mainWindow) override;
  void OnMainWinItemShow() override;
  void OnMainWinItemHide() override {}
  void ItemRelease() override {}

  bool OnCreated(const WindowParams& param) override;
  // A product button, by its object's name.
  void OnPay_Click(const std::string& objectName);
  void OnConfirmDialog(GlobalShopItemType kind);
  void CheckShopItemState();

 private:
  void FillTexts();
  void BuyStaminaByGold(int count);
  void BuyHintsByDiamonds(int count);

  engine::Ref<WindowBase> mWin;
};

}  // namespace vh
