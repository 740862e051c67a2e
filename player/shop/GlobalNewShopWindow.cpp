/*
 * Runs the shop page: it fills the labels, wires the buttons, sends a product click to the right
 * kind of purchase and repaints what is already owned. Initial calls OnCreated, which does the
 * filling and binding once the page is docked. From then on clicks drive it: OnPay_Click looks the
 * button's object name up first among store payments, then among confirm dialogs, and leaves the
 * rest to the gold and diamond purchases. The tables and the edition come from virtual hooks, so a
 * derived page can swap them without touching this flow.
 */
#include "player/shop/GlobalNewShopWindow.h"

#include <map>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "core/time/DayKey.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/ui/ScrollRect.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/pay/PayGoods.h"
#include "core/switch/ServiceProvider.h"
#include "player/shop/GlobalShopDialogWindow.h"
#include "player/shop/IShopPageExtras.h"
#include "player/shop/ShopHelpers.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

constexpr int kStaminaFullTextId = 1041;
constexpr int kGoldShortTextId = 1031;
constexpr int kDiamondsShortTextId = 1426;
constexpr int kSuperGiftOwnedTextId = 1291;

}  // namespace

void GlobalNewShopWindow::Initial(WindowBase* mainWindow) {
  // Creation is run from here with empty parameters, which OnCreated ignores. Each run adds the
  // click handlers again, so a second call would make one click act twice.
  mWin = mainWindow;
  static_cast<void>(OnCreated({}));
}

void GlobalNewShopWindow::OnMainWinItemShow() {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnOpenShop();
}

bool GlobalNewShopWindow::OnCreated(const WindowParams&) {
  UIUtility::SetBgFullScreen(BgSprite.get());
  WXSharePicPath = engine::Application::streamingAssetsPath() + kSharePictureName;
  FillTexts();
  for (const auto& button : ShopItemButton) {
    DynamicEventGameObject* binding = button.get();
    if (!binding) continue;
    // The handler keeps a Ref and tests it at click time, so a click that arrives once the page is
    // gone does nothing. The name is copied here, so renaming the object later does not change
    // what the button buys.
    engine::Ref<GlobalNewShopWindow> self(this);
    const std::string name = binding->gameObject()->name();
    binding->Click.Add([self, name](engine::PointerEventData&) {
      if (GlobalNewShopWindow* page = self.get()) page->OnPay_Click(name);
    });
  }
  BindTestControls();
  Bind(FriendShare, &GlobalNewShopWindow::ShareToSession_Click);
  Bind(TimeLineShare, &GlobalNewShopWindow::ShareToTimeline_Click);
  Bind(PlayerLevelAwardButton, &GlobalNewShopWindow::PlayerLevelAwardButton_Click);
  Bind(WatchAdForAdTicket, &GlobalNewShopWindow::OnWatchAdForAdTicket_Click);
  Bind(WatchAdForSteamina, &GlobalNewShopWindow::OnWatchAdForSteamina_Click);
  Bind(WatchAdForSteaminaLimit, &GlobalNewShopWindow::OnWatchAdForSteamina_LimitClick);
  Bind(WatchAdForGold, &GlobalNewShopWindow::OnWatchAdForGold_Click);
  Bind(SpinButton, &GlobalNewShopWindow::OnShowLuckySpin);
  Bind(SpinImageButton, &GlobalNewShopWindow::OnShowLuckySpin);
  Bind(NewPlayerGiftButton, &GlobalNewShopWindow::OnNewPlayerGiftClick);
  // The scroll component is looked up on the scroll area's own object. Without it the page still
  // opens, but scrolling no longer updates the arrow.
  if (engine::RectTransform* area = ScrollRect.get())
    if (auto* scroll = area->gameObject()->GetComponent<engine::ScrollRect>())
      scroll->onValueChanged().Add(engine::Callback<void(engine::Vector2)>::Bind(this, &GlobalNewShopWindow::OnValueChanged));
  CheckLuckySpinStatus();
  CheckShopItemState();
  CheckShareStatus();
  // Runs after the page's own binding and status checks, so the extras receive a page that is
  // already filled and wired.
  if (IShopPageExtras* extras = ServiceProvider<IShopPageExtras>::Get()) extras->OnShopPageCreated(*this);
  if (ShowsStorePrices())
    for (GlobalItemPrice* price : gameObject()->GetComponentsInChildren<GlobalItemPrice>(true)) price->Initial();
  return true;
}

// A control missing from the template is skipped, so pages may leave out buttons they do not use.
// The overload below does the same for plain buttons, and the control's type picks between them.
void GlobalNewShopWindow::Bind(const engine::Ref<DynamicEventGameObject>& control, void (GlobalNewShopWindow::*handler)()) {
  DynamicEventGameObject* binding = control.get();
  if (!binding) return;
  engine::Ref<GlobalNewShopWindow> self(this);
  binding->Click.Add([self, handler](engine::PointerEventData&) {
    if (GlobalNewShopWindow* page = self.get()) (page->*handler)();
  });
}

void GlobalNewShopWindow::Bind(const engine::Ref<engine::Button>& button, void (GlobalNewShopWindow::*handler)()) {
  engine::Button* target = button.get();
  if (!target) return;
  engine::Ref<GlobalNewShopWindow> self(this);
  target->onClick().Add([self, handler] {
    if (GlobalNewShopWindow* page = self.get()) (page->*handler)();
  });
}

// Without settings nothing here runs, neither the labels nor the daily reset of the watch count.
void GlobalNewShopWindow::FillTexts() {
  const GameSetting* settings = ShopSetting();
  if (!settings) return;
  const GameSetting& setting = *settings;
  const PlayerData* record = CurrentRecord();
  // Multiplies only the two share gold labels; stamina and advert gold are shown as configured.
  // With 50 gold configured and a factor of 2 the label reads "x100"; without a player record the
  // factor is 1.
  const int goldFactor = record ? record->GetDoubleGold() : 1;
  SetLabel(WxShareSessionGoldText, "x" + std::to_string(setting.WxShareSessionGold() * goldFactor));
  SetLabel(WxShareTimelineGoldText, "x" + std::to_string(setting.WxShareTimelineGold() * goldFactor));
  SetLabel(WxShareSessionStaminaText, "x" + std::to_string(setting.WxShareSessionStamina()));
  SetLabel(WxShareTimelineStaminaText, "x" + std::to_string(setting.WxShareTimelineStamina()));
  SetLabel(WatchAdForGoldCountText, "x" + std::to_string(setting.WatchADForGold()));
  if (record) SetLabel(HintFindoutCountText, std::to_string(record->hintFindout));
  SetLabel(GoldPerStaminaText, std::to_string(setting.GoldPerStamina()));
  SetLabel(GoldFiveStaminaText, std::to_string(setting.GoldFiveStamina()));
  SetLabel(GoldTenStaminaText, std::to_string(setting.GoldTenStamina()));
  SetLabel(DiamondFiveHintText, std::to_string(setting.DiamondFiveHint()));
  SetLabel(DiamondTenSHintText, std::to_string(setting.DiamondTenHint()));
  SetLabel(DiamondThirtyHintText, std::to_string(setting.DiamondThirtyHint()));
  // The page docks before the main window's daily check writes today's key.
  if (!DayKey::IsToday(engine::PlayerPrefs::GetString(GlobalEventName::Key_CheckPerDaySign))) engine::PlayerPrefs::SetInt(GlobalEventName::Key_WatchAdForSteaminaCount, 0);
  // Read after the reset above, so the first opening on a new day shows the full limit. With a
  // limit of 5 and 2 adverts watched, the text gets 3.
  const int watched = engine::PlayerPrefs::GetInt(GlobalEventName::Key_WatchAdForSteaminaCount);
  if (LanguageTextBox* remain = ReaminWatchAdForSteaminaCount.get()) {
    remain->SetParams({std::to_string(setting.WatchADForSteaminaLimit() - watched)});
    remain->RefreshText();
  }
}

void GlobalNewShopWindow::BindTestControls() { Bind(TestCheckRestore, &GlobalNewShopWindow::TestCheckRestore_Click); }

// Maps a button's object name to the pay id handed to the store, so "coin30" pays "9". The keys
// must match the names in the template: a renamed button would fall through to the other lookups.
const std::map<std::string, std::string>& GlobalNewShopWindow::PayIds() const {
  static const std::map<std::string, std::string> payIds = {
      {"coin6", "8"},    {"coin30", "9"},    {"coin68", "10"},   {"steamina6", "18"}, {"steamina12", "17"},
      {"adcard6", "19"}, {"adcard12", "16"}, {"diamond6", "20"}, {"diamond30", "21"}, {"diamond68", "22"}};
  return payIds;
}

// Kinds are plain ints so that a derived page can return the numbers of its own item type through
// the same hook.
const std::map<std::string, int>& GlobalNewShopWindow::DialogKinds() const {
  static const std::map<std::string, int> kinds = {{"1yuan", static_cast<int>(GlobalShopItemType::SuperGift)},
                                                   {"vip", static_cast<int>(GlobalShopItemType::Vip)},
                                                   {"infisteamina", static_cast<int>(GlobalShopItemType::InfiSteamina)}};
  return kinds;
}

const char* GlobalNewShopWindow::DialogWindowName() const { return GlobalShopDialogWindow::kWindowName; }

// A name is handled by the first table that knows it: "coin6" goes to the store, "vip" opens a
// dialog, and "5hint" is in neither and is bought with diamonds.
void GlobalNewShopWindow::OnPay_Click(const std::string& objectName) {
  if (auto pay = PayIds().find(objectName); pay != PayIds().end()) {
    StorePay::Pay(pay->second, nullptr, nullptr, Edition());
  } else if (auto dialog = DialogKinds().find(objectName); dialog != DialogKinds().end()) {
    OnConfirmDialog(dialog->second);
  } else {
    BuyStaminaOrHints(objectName);
  }
  engine::Debug::Log("Gameobject Name = " + objectName);
  // Repaints as soon as the click is dispatched. A purchase confirmed later in a dialog is covered
  // by the refresh action that OnConfirmDialog passes along.
  CheckShopItemState();
}

// A name found in neither map buys nothing. The numbers are the amounts granted, and they also
// select the price.
void GlobalNewShopWindow::BuyStaminaOrHints(const std::string& objectName) {
  static const std::map<std::string, int> stamina = {{"1steamina", 1}, {"5steamina", 5}, {"10steamina", 10}};
  static const std::map<std::string, int> hints = {{"5hint", 5}, {"10hint", 10}, {"30hint", 30}};
  if (auto count = stamina.find(objectName); count != stamina.end()) BuyStaminaByGold(count->second);
  if (auto count = hints.find(objectName); count != hints.end()) BuyHintsByDiamonds(count->second);
}

void GlobalNewShopWindow::BuyStaminaByGold(int count) {
  PlayerData* record = CurrentRecord();
  Player* player = CurrentPlayer();
  const GameSetting* settings = ShopSetting();
  if (!record || !player || !settings) return;
  const GameSetting& setting = *settings;
  // Tested before any gold is taken, so a full player is not charged. It compares the stamina held
  // now, not the total after buying: with a maximum of 30, a player at 29 may still buy ten.
  if (record->StaminaByInt() >= setting.StaminaMax()) {
    ShowShopMessage(kStaminaFullTextId);
    return;
  }
  // Counts other than 1 and 5 get the price of ten, so a new pack size needs its own branch here
  // as well as an entry in the stamina map.
  const int price = count == 1 ? setting.GoldPerStamina() : count == 5 ? setting.GoldFiveStamina() : setting.GoldTenStamina();
  // A negative amount takes the gold. When it returns false the method stops, so the goods below
  // are booked only after payment.
  if (!player->AddGold(-price, ResChangeLocation::ShopBuyStamina)) {
    ShowShopMessage(kGoldShortTextId);
    return;
  }
  BookShopGoods(kStaminaItemId, count, ResChangeLocation::ShopBuyStamina, [] {
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnBuyStaminaByGold();
  });
}

// Follows the same pay-then-book order as the stamina purchase, but has no upper limit to check
// first.
void GlobalNewShopWindow::BuyHintsByDiamonds(int count) {
  Player* player = CurrentPlayer();
  const GameSetting* settings = ShopSetting();
  if (!player || !settings) return;
  const GameSetting& setting = *settings;
  const int price = count == 5 ? setting.DiamondFiveHint() : count == 10 ? setting.DiamondTenHint() : setting.DiamondThirtyHint();
  if (!player->AddDiamond(-price, ResChangeLocation::ShopBuyHint)) {
    ShowShopMessage(kDiamondsShortTextId);
    return;
  }
  engine::Ref<GlobalNewShopWindow> self(this);
  // The record is fetched again inside the callback, so the label shows the hint count as it
  // stands when the callback runs, not the one from before the purchase.
  BookShopGoods(kHintItemId, count, ResChangeLocation::ShopBuyHint, [self] {
    const PlayerData* record = CurrentRecord();
    if (GlobalNewShopWindow* page = self.get(); page && record)
      SetLabel(page->HintFindoutCountText, std::to_string(record->hintFindout));
  });
}

void GlobalNewShopWindow::OnConfirmDialog(int kind) {
  // The super gift has the same number in both editions.
  if (kind == static_cast<int>(GlobalShopItemType::SuperGift) && OwnsSuperGift()) {
    // An owner of the gift gets a message and no dialog, so it cannot be bought again from here.
    ShowShopMessage(kSuperGiftOwnedTextId);
    return;
  }
  engine::Ref<GlobalNewShopWindow> self(this);
  Action refresh = [self] {
    if (GlobalNewShopWindow* page = self.get()) page->CheckShopItemState();
  };
  // The order of the parameters matters: the dialog reads the kind at index 0 and the refresh
  // action at index 1.
  OpenShopWindow(DialogWindowName(), GlobalShopDialogWindow::kUIGroup, WindowParams{kind, refresh});
}

// Derives the look entirely from the bag and the player record, so it can be called at any time
// and as often as needed. Without a record the player counts as not VIP.
void GlobalNewShopWindow::CheckShopItemState() {
  // Black marks the gift as owned, white as still for sale; the VIP image below follows the same
  // scheme.
  if (engine::Image* gift = SupeGift1.get()) gift->SetColor(OwnsSuperGift() ? engine::Color::black() : engine::Color::white());
  const PlayerData* record = CurrentRecord();
  const bool vip = record && record->infiniteAdTicket;
  // Only the second group depends on VIP. The size test keeps a template with fewer groups from
  // being indexed past its end.
  if (ShopGroup.size() > 1 && ShopGroup[1]) ShopGroup[1]->SetActive(!vip);
  if (engine::Image* image = ImgVip.get()) image->SetColor(vip ? engine::Color::black() : engine::Color::white());
  if (engine::GameObject* mark = WatchAdForStaminaAdImage.get()) mark->SetActive(!vip);
}

}  // namespace vh
