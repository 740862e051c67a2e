#include "player/shop/GlobalShopDialogWindow.h"

#include <charconv>

#include "core/config/GameSetting.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/pay/PayTable.h"
#include "player/shop/GlobalNewShopWindow.h"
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

const char* ShopLogicTypeName(int kind) {
  switch (kind) {
    case 3:
    case 16:
      return "LevelAward";
    case 13:
      return "SuperGift";
    case 14:
    case 26:
      return "Vip";
    case 15:
    case 27:
      return "InfiSteamina";
    default:
      return "";
  }
}

bool RestoredProductOfKind(const std::vector<std::string>& productIds, const std::string& logicType) {
  if (logicType.empty()) return false;
  for (const std::string& productId : productIds) {
    const engine::JsonData* row = PayTable::GetProductJsonData(productId);
    if (row && PayTable::Column(*row, kPayLogicTypeColumn) == logicType) return true;
  }
  return false;
}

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
  mPayItemType = ParamEnumAt<GlobalShopItemType>(param, 0).value_or(GlobalShopItemType::Illeagl);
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
  RefreshDialog();
  return true;
}

bool GlobalShopDialogWindow::Bought() const {
  const PlayerData* record = CurrentRecord();
  if (!record) return false;
  switch (mPayItemType) {
    case GlobalShopItemType::LevelAward:
      return record->hollowToken;
    case GlobalShopItemType::SuperGift:
      return OwnsSuperGift();
    case GlobalShopItemType::Vip:
      return record->infiniteAdTicket;
    case GlobalShopItemType::InfiSteamina:
      return record->infiniteStamina;
    default:
      return false;
  }
}

void GlobalShopDialogWindow::ShowBought() {
  SetText(Btn_Text, kBoughtTextId);
  if (engine::Button* buy = Btn_Buy.get()) buy->SetInteractable(false);
}

void GlobalShopDialogWindow::RefreshDialog() {
  switch (mPayItemType) {
    case GlobalShopItemType::Illeagl:
      engine::Debug::Log("ShopItemType Error!");
      return;
    case GlobalShopItemType::LevelAward:
      SetText(Ttile, 1303);
      for (const auto* object : {&IconStamina, &IconCoin, &IconTime, &DescriNoAdOrTimeNode}) SetShown(*object, false);
      SetText(DescriText, 1305);
      break;
    case GlobalShopItemType::SuperGift:
      SetText(Ttile, 1287);
      SetShown(Btn_Restore, false);
      SetShown(SuperGiftTips, true);
      SetText(DescriSteamina, 1276);
      SetText(DescriCoin, 1277);
      SetText(DescriNoAdOrTime, 1278);
      break;
    case GlobalShopItemType::Vip:
      SetText(Ttile, 1286);
      SetText(DescriSteamina, 1283);
      SetText(DescriCoin, 1284);
      SetText(DescriNoAdOrTime, 1282);
      SetShown(IconTime, false);
      SetShown(IconNoTV, true);
      break;
    case GlobalShopItemType::InfiSteamina:
      SetText(Ttile, 1271);
      SetText(DescriSteamina, 1283);
      SetShown(IconCoin, false);
      SetShown(DescriNoAdOrTimeNode, false);
      break;
    default:
      return;
  }
  if (Bought()) {
    ShowBought();
    return;
  }
  const engine::JsonData* row = PayTable::GetShopRow(std::to_string(static_cast<int>(mPayItemType)));
  if (GlobalItemPrice* price = ItemPrice.get(); price && row) price->Initial(PayTable::Column(*row, kPayProductIdColumn));
}

void GlobalShopDialogWindow::OnBuyClick() {
  engine::Ref<GlobalShopDialogWindow> self(this);
  GlobalNewShopWindow::Pay(
      std::to_string(static_cast<int>(mPayItemType)),
      [self](const std::string&) {
        GlobalShopDialogWindow* dialog = self.get();
        if (!dialog) return;
        dialog->ShowBought();
        if (dialog->mCallback) dialog->mCallback();
      },
      nullptr);
}

bool GlobalShopDialogWindow::IsContainItem(const std::vector<std::string>& productIds) const {
  return RestoredProductOfKind(productIds, ShopLogicTypeName(static_cast<int>(mPayItemType)));
}

void GlobalShopDialogWindow::PayRestoreButton_Click() {
  engine::Ref<GlobalShopDialogWindow> self(this);
  RestorePurchases([self](const std::vector<std::string>& productIds) {
    GlobalShopDialogWindow* dialog = self.get();
    if (!dialog) return;
    engine::Debug::Log(std::string("CheckRestore success:") + ShopLogicTypeName(static_cast<int>(dialog->mPayItemType)));
    if (dialog->IsContainItem(productIds)) dialog->ShowBought();
    if (dialog->mCallback) dialog->mCallback();
  });
}

void GlobalShopDialogWindow::OnClose() { engine::Destroy(gameObject()); }

}  // namespace vh
