#include "player/shop/GlobalNewShopWindow.h"

#include <map>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/time/DayKey.h"
#include "core/switch/ServiceProvider.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/pay/PayGoods.h"
#include "player/shop/GlobalShopDialogWindow.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

constexpr const char* kCheckSameDayKey = "Key_CheckSameDay";
constexpr int kStaminaFullTextId = 1041;
constexpr int kGoldShortTextId = 1031;
constexpr int kDiamondsShortTextId = 1426;
constexpr int kSuperGiftOwnedTextId = 1291;

const GameSetting& Setting() {
  static const GameSetting none;
  const GameSetting* setting = GameSetting::GetSingleton();
  return setting ? *setting : none;
}

void SetNumber(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* label = text.get()) label->SetText(value);
}

void Book(std::uint32_t itemId, int count, ResChangeLocation place, Action finished) {
  AwardPackage package(itemId, count);
  package.Finished = std::move(finished);
  if (IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get()) {
    pipeline->ShowAndAddAwardToPlayerDataByClass(std::move(package), place);
    return;
  }
  engine::Debug::LogError("No award pipeline: the shop's goods are not booked.");
}

}  // namespace

void GlobalNewShopWindow::Initial(WindowBase* mainWindow) {
  mWin = mainWindow;
  static_cast<void>(OnCreated({}));
}

void GlobalNewShopWindow::OnMainWinItemShow() {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnOpenShop();
}

bool GlobalNewShopWindow::OnCreated(const WindowParams&) {
  FillTexts();
  for (const auto& button : ShopItemButton) {
    DynamicEventGameObject* binding = button.get();
    if (!binding) continue;
    engine::Ref<GlobalNewShopWindow> self(this);
    const std::string name = binding->gameObject()->name();
    binding->Click.Add([self, name](engine::PointerEventData&) {
      if (GlobalNewShopWindow* page = self.get()) page->OnPay_Click(name);
    });
  }
  CheckShopItemState();
  for (GlobalItemPrice* price : gameObject()->GetComponentsInChildren<GlobalItemPrice>(true)) price->Initial();
  return true;
}

void GlobalNewShopWindow::FillTexts() {
  const GameSetting& setting = Setting();
  SetNumber(WatchAdForGoldCountText, "x" + std::to_string(setting.WatchADForGold()));
  if (const PlayerData* record = CurrentRecord()) SetNumber(HintFindoutCountText, std::to_string(record->hintFindout));
  SetNumber(GoldPerStaminaText, std::to_string(setting.GoldPerStamina()));
  SetNumber(GoldFiveStaminaText, std::to_string(setting.GoldFiveStamina()));
  SetNumber(GoldTenStaminaText, std::to_string(setting.GoldTenStamina()));
  SetNumber(DiamondFiveHintText, std::to_string(setting.DiamondFiveHint()));
  SetNumber(DiamondTenSHintText, std::to_string(setting.DiamondTenHint()));
  SetNumber(DiamondThirtyHintText, std::to_string(setting.DiamondThirtyHint()));
  // The page docks before the main window's daily check writes today's key.
  if (!DayKey::IsToday(engine::PlayerPrefs::GetString(kCheckSameDayKey))) engine::PlayerPrefs::SetInt(kWatchAdForSteaminaCountKey, 0);
  const int watched = engine::PlayerPrefs::GetInt(kWatchAdForSteaminaCountKey);
  if (LanguageTextBox* remain = ReaminWatchAdForSteaminaCount.get()) {
    remain->SetParams({std::to_string(setting.WatchADForSteaminaLimit() - watched)});
    remain->RefreshText();
  }
}

void GlobalNewShopWindow::OnPay_Click(const std::string& objectName) {
  static const std::map<std::string, std::string> kPayIds = {
      {"coin6", "8"},       {"coin30", "9"},       {"coin68", "10"},     {"steamina6", "18"}, {"steamina12", "17"},
      {"adcard6", "19"},    {"adcard12", "16"},    {"diamond6", "20"},   {"diamond30", "21"}, {"diamond68", "22"}};
  static const std::map<std::string, GlobalShopItemType> kDialogs = {{"1yuan", GlobalShopItemType::SuperGift},
                                                                       {"vip", GlobalShopItemType::Vip},
                                                                       {"infisteamina", GlobalShopItemType::InfiSteamina}};
  static const std::map<std::string, int> kStamina = {{"1steamina", 1}, {"5steamina", 5}, {"10steamina", 10}};
  static const std::map<std::string, int> kHints = {{"5hint", 5}, {"10hint", 10}, {"30hint", 30}};
  if (auto pay = kPayIds.find(objectName); pay != kPayIds.end()) {
    Pay(pay->second, nullptr, nullptr);
  } else if (auto dialog = kDialogs.find(objectName); dialog != kDialogs.end()) {
    OnConfirmDialog(dialog->second);
  } else if (auto stamina = kStamina.find(objectName); stamina != kStamina.end()) {
    BuyStaminaByGold(stamina->second);
  } else if (auto hints = kHints.find(objectName); hints != kHints.end()) {
    BuyHintsByDiamonds(hints->second);
  }
  engine::Debug::Log("Gameobject Name = " + objectName);
  CheckShopItemState();
}

void GlobalNewShopWindow::BuyStaminaByGold(int count) {
  PlayerData* record = CurrentRecord();
  Player* player = CurrentPlayer();
  if (!record || !player) return;
  const GameSetting& setting = Setting();
  if (record->StaminaByInt() >= setting.StaminaMax()) {
    MsgBox::Show(kStaminaFullTextId);
    return;
  }
  const int price = count == 1 ? setting.GoldPerStamina() : count == 5 ? setting.GoldFiveStamina() : setting.GoldTenStamina();
  if (!player->AddGold(-price, ResChangeLocation::ShopBuyStamina)) {
    MsgBox::Show(kGoldShortTextId);
    return;
  }
  Book(kStaminaItemId, count, ResChangeLocation::ShopBuyStamina, [] {
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnBuyStaminaByGold();
  });
}

void GlobalNewShopWindow::BuyHintsByDiamonds(int count) {
  Player* player = CurrentPlayer();
  if (!player) return;
  const GameSetting& setting = Setting();
  const int price = count == 5 ? setting.DiamondFiveHint() : count == 10 ? setting.DiamondTenHint() : setting.DiamondThirtyHint();
  if (!player->AddDiamond(-price, ResChangeLocation::ShopBuyHint)) {
    MsgBox::Show(kDiamondsShortTextId);
    return;
  }
  engine::Ref<GlobalNewShopWindow> self(this);
  Book(kHintItemId, count, ResChangeLocation::ShopBuyHint, [self] {
    const PlayerData* record = CurrentRecord();
    if (GlobalNewShopWindow* page = self.get(); page && record)
      SetNumber(page->HintFindoutCountText, std::to_string(record->hintFindout));
  });
}

void GlobalNewShopWindow::OnConfirmDialog(GlobalShopItemType kind) {
  if (kind == GlobalShopItemType::SuperGift && OwnsSuperGift()) {
    MsgBox::Show(kSuperGiftOwnedTextId);
    return;
  }
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return;
  engine::Ref<GlobalNewShopWindow> self(this);
  Action refresh = [self] {
    if (GlobalNewShopWindow* page = self.get()) page->CheckShopItemState();
  };
  stack->CreateWindow(GlobalShopDialogWindow::kWindowName, GlobalShopDialogWindow::kUIGroup, WindowParams{kind, refresh});
}

void GlobalNewShopWindow::CheckShopItemState() {
  if (engine::Image* gift = SupeGift1.get()) gift->SetColor(OwnsSuperGift() ? engine::Color::black() : engine::Color::white());
  const PlayerData* record = CurrentRecord();
  const bool vip = record && record->infiniteAdTicket;
  if (ShopGroup.size() > 1 && ShopGroup[1]) ShopGroup[1]->SetActive(!vip);
  if (engine::Image* image = ImgVip.get()) image->SetColor(vip ? engine::Color::black() : engine::Color::white());
  if (engine::GameObject* mark = WatchAdForStaminaAdImage.get()) mark->SetActive(!vip);
}

}  // namespace vh
