/*
 * Shows one special product in a confirm dialog and carries out its purchase or restore. OnCreated
 * stores the kind and the opener's callback, binds the buttons and calls RefreshDialog, which
 * turns the kind into a product, lays out its texts and icons, and ends with either the bought
 * state or the price. A successful purchase, or a restore that includes this product, switches the
 * open dialog to the bought state. The callback then lets the opener repaint.
 */
#include "player/shop/GlobalShopDialogWindow.h"

#include <charconv>

#include "core/config/GameSetting.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/pay/PayTable.h"
#include "player/shop/ShopRestore.h"

namespace vh {
namespace {

constexpr int kBoughtTextId = 1119;

void SetText(const engine::Ref<LanguageTextBox>& box, int textId) {
  if (LanguageTextBox* text = box.get()) {
    text->SetTextId(textId);
    text->RefreshText();
  }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

}  // namespace

// Only the first configured id counts. It is stored as text, so it is parsed before the bag is
// asked; missing settings, a missing bag or an empty list all mean not owned.
bool OwnsSuperGift() {
  const GameSetting* setting = GameSetting::GetSingleton();
  const BagManager* bag = BagManager::GetSingleton();
  if (!setting || !bag || setting->SuperGiftItemId().empty()) return false;
  const std::string& text = setting->SuperGiftItemId()[0];
  std::uint32_t itemId = 0;
  std::from_chars(text.data(), text.data() + text.size(), itemId);
  return bag->GetItemCount(itemId) > 0;
}

bool GlobalShopDialogWindow::OnCreated(const WindowParams& param) {
  // Accepts a plain int, as the shop page sends, or either edition's item type. If none matches,
  // the kind stays 0, which RefreshDialog reports as an error.
  if (const int* kind = ParamAt<int>(param, 0)) mKind = *kind;
  else if (const auto* global = ParamAt<GlobalShopItemType>(param, 0)) mKind = static_cast<int>(*global);
  else if (const auto* mainland = ParamAt<MainlandShopItemType>(param, 0)) mKind = static_cast<int>(*mainland);
  mCallback = ParamCallbackAt<Action>(param, 1);
  engine::Ref<GlobalShopDialogWindow> self(this);
  if (engine::Button* buy = Btn_Buy.get()) buy->onClick().Add([self] {
    if (GlobalShopDialogWindow* dialog = self.get()) dialog->OnBuyClick();
  });
  if (engine::GameObject* restore = Btn_Restore.get()) DynamicEventGameObject::Get(restore)->Click.Add([self](engine::PointerEventData&) {
    if (GlobalShopDialogWindow* dialog = self.get()) dialog->PayRestoreButton_Click();
  });
  if (engine::GameObject* close = CloseButton.get()) DynamicEventGameObject::Get(close)->Click.Add([self](engine::PointerEventData&) {
    if (GlobalShopDialogWindow* dialog = self.get()) dialog->OnClose();
  });
  // Has to follow the reading of the parameters, because the product is worked out from the stored
  // kind.
  RefreshDialog();
  return true;
}

// The super gift is judged by the bag, the other products by flags in the player record. Without a
// record every product counts as not bought, the gift included.
bool GlobalShopDialogWindow::Bought(ShopProduct product) const {
  const PlayerData* record = CurrentRecord();
  if (!record) return false;
  switch (product) {
    case ShopProduct::LevelAward:
      return record->hollowToken;
    case ShopProduct::SuperGift:
      return OwnsSuperGift();
    case ShopProduct::Vip:
      return record->infiniteAdTicket;
    case ShopProduct::InfiSteamina:
      return record->infiniteStamina;
  }
  return false;
}

void GlobalShopDialogWindow::ShowBought() {
  SetText(Btn_Text, kBoughtTextId);
  // Disabling the button keeps an owned product from being bought a second time from this dialog.
  if (engine::Button* buy = Btn_Buy.get()) buy->SetInteractable(false);
}

void GlobalShopDialogWindow::RefreshDialog() {
  if (mKind == 0) {
    engine::Debug::Log("ShopItemType Error!");
    return;
  }
  const std::optional<ShopProduct> product = Product();
  // A kind with no product in this edition leaves the template's texts and icons as they are.
  if (!product) return;
  switch (*product) {
    case ShopProduct::LevelAward:
      SetText(Ttile, 1303);
      // Loops over pointers so that the Ref members are used in place and not copied.
      for (const auto* object : {&IconStamina, &IconCoin, &IconTime}) SetShown(*object, false);
      if (engine::GameObject* hidden = LevelAwardHiddenDescription()) hidden->SetActive(false);
      SetText(DescriText, 1305);
      break;
    case ShopProduct::SuperGift:
      SetText(Ttile, 1287);
      SetShown(Btn_Restore, false);
      SetShown(SuperGiftTips, true);
      SetText(DescriSteamina, 1276);
      SetText(DescriCoin, 1277);
      SetText(DescriNoAdOrTime, 1278);
      break;
    case ShopProduct::Vip:
      SetText(Ttile, 1286);
      SetText(DescriSteamina, 1283);
      SetText(DescriCoin, 1284);
      SetText(DescriNoAdOrTime, 1282);
      SetShown(IconTime, false);
      SetShown(IconNoTV, true);
      break;
    case ShopProduct::InfiSteamina:
      SetText(Ttile, 1271);
      SetText(DescriSteamina, 1283);
      SetShown(IconCoin, false);
      SetShown(DescriNoAdOrTimeNode, false);
      break;
  }
  // Checked after the layout, so an owned product still shows its description; only the price is
  // skipped.
  if (Bought(*product)) {
    ShowBought();
    return;
  }
  ShowNotBought(*product);
}

void GlobalShopDialogWindow::ShowNotBought(ShopProduct) {
  // The row key is the kind as decimal text, the same string OnBuyClick pays with. Without a row
  // or a price control the price is left untouched.
  const engine::JsonData* row = PayTable::GetShopRow(std::to_string(mKind));
  if (GlobalItemPrice* price = ItemPrice.get(); price && row) price->Initial(PayTable::Column(*row, kPayProductIdColumn));
}

void GlobalShopDialogWindow::OnBuyClick() {
  engine::Ref<GlobalShopDialogWindow> self(this);
  StorePay::Pay(
      std::to_string(mKind),
      [self](const std::string&) {
        GlobalShopDialogWindow* dialog = self.get();
        if (!dialog) return;
        // Set directly on success, without asking Bought again. The callback comes second, so the
        // opener repaints after the dialog has changed.
        dialog->ShowBought();
        if (dialog->mCallback) dialog->mCallback();
      },
      nullptr, Edition());
}

// Matches by the product name in the pay row, not by the product id itself. Ids without a row are
// skipped, and an empty list gives false.
bool GlobalShopDialogWindow::IsContainItem(const std::vector<std::string>& productIds) const {
  const std::optional<ShopProduct> product = Product();
  if (!product) return false;
  for (const std::string& productId : productIds) {
    const engine::JsonData* row = PayTable::GetProductJsonData(productId);
    if (row && PayTable::Column(*row, kPayLogicTypeColumn) == ShopProductName(*product)) return true;
  }
  return false;
}

void GlobalShopDialogWindow::PayRestoreButton_Click() {
  engine::Ref<GlobalShopDialogWindow> self(this);
  RestorePurchases([self](const std::vector<std::string>& productIds) {
    GlobalShopDialogWindow* dialog = self.get();
    if (!dialog) return;
    const std::optional<ShopProduct> product = dialog->Product();
    engine::Debug::Log(std::string("CheckRestore success:") + (product ? ShopProductName(*product) : "Illeagl"));
    if (dialog->IsContainItem(productIds)) dialog->ShowBought();
    // Runs even when this dialog's product was not among those restored, since another restored
    // product may change what the opener shows.
    if (dialog->mCallback) dialog->mCallback();
  });
}

void GlobalShopDialogWindow::OnClose() { engine::Destroy(gameObject()); }

}  // namespace vh
