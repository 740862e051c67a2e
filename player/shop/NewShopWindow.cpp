/*
 * Fills in what the shared shop page leaves to an edition: the lookup tables, the dialog name, and
 * which sections show. The tables are handed out by reference through overrides, so the base page
 * can ask for them whenever it needs them. Buying a hint takes the gold first and then books the
 * goods through the award pipeline, which reports back through a callback. The guest and child
 * checks both depend on an optional play-time helper and answer false when none is installed.
 */
#include "player/shop/NewShopWindow.h"

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/switch/ServiceProvider.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/pay/IStoreBridge.h"
#include "player/pay/PayGoods.h"
#include "player/shop/GlobalShopDialogWindow.h"
#include "player/shop/IPlayTimeLimits.h"
#include "player/shop/ShopDialogWindow.h"
#include "player/shop/ShopHelpers.h"

namespace vh {
namespace {

constexpr const char* kWeChatLogin = "Wechat";
constexpr const char* kGuestLogin = "Guest";
constexpr std::size_t kWeChatSection = 4;
constexpr int kGoldShortTextId = 1031;

// Without a play-time helper the limits count as switched off.
bool LimitsClosed() {
  IPlayTimeLimits* limits = ServiceProvider<IPlayTimeLimits>::Get();
  return !limits || limits->Close();
}

}  // namespace

bool NewShopWindow::OnCreated(const WindowParams& param) {
  // The base page's result is dropped: this override reports success whatever the base returned.
  static_cast<void>(GlobalNewShopWindow::OnCreated(param));
  IStoreBridge* store = IStoreBridge::Current();
  // Index 4 is the fifth section, so the list needs at least five entries. Without a store the
  // section is hidden, as it is when the store offers no such login.
  if (ShopGroup.size() > kWeChatSection && ShopGroup[kWeChatSection])
    ShopGroup[kWeChatSection]->SetActive(store && store->LoginAvailable(kWeChatLogin));
  return true;
}

const std::map<std::string, std::string>& NewShopWindow::PayIds() const {
  // Built once on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::map<std::string, std::string> payIds = {
      {"coin6", "10"},   {"coin30", "11"},   {"coin68", "12"},   {"steamina6", "22"}, {"steamina12", "24"},
      {"adcard6", "23"}, {"adcard12", "25"}, {"diamond6", "28"}, {"diamond30", "29"}, {"diamond68", "30"}};
  return payIds;
}

const std::map<std::string, int>& NewShopWindow::DialogKinds() const {
  // The numbers are the ones MainlandShopProduct turns back into a product: "vip" gives 26 here,
  // and 26 gives Vip there. The global numbering would not match, as its Vip is 14.
  static const std::map<std::string, int> kinds = {{"1yuan", static_cast<int>(MainlandShopItemType::SuperGift)},
                                                   {"vip", static_cast<int>(MainlandShopItemType::Vip)},
                                                   {"infisteamina", static_cast<int>(MainlandShopItemType::InfiSteamina)}};
  return kinds;
}

const char* NewShopWindow::DialogWindowName() const { return ShopDialogWindow::kWindowName; }

void NewShopWindow::CheckShopItemState() {
  // Painted black once a gift is owned, never back to white.
  if (engine::Image* gift = SupeGift1.get(); gift && OwnsSuperGift()) gift->SetColor(engine::Color::black());
  const PlayerData* record = CurrentRecord();
  // Only ever hides the second section; nothing here shows it again if the flag is later cleared.
  if (ShopGroup.size() > 1 && ShopGroup[1] && record && record->infiniteAdTicket) ShopGroup[1]->SetActive(false);
}

void NewShopWindow::OnBuyHintFindoutByGold_Click() {
  Player* player = CurrentPlayer();
  const GameSetting* setting = ShopSetting();
  if (!player || !setting) return;
  // The price goes in as a negative amount. A false result ends the purchase with the message,
  // before any hint is booked.
  if (!player->AddGold(-setting->SellHint(), ResChangeLocation::ShopBuyHint)) {
    ShowShopMessage(kGoldShortTextId);
    return;
  }
  // The callback runs after the award popup has closed, when the page may be gone, so it holds a
  // Ref and checks it before touching the label.
  engine::Ref<NewShopWindow> self(this);
  BookShopGoods(kHintItemId, 1, ResChangeLocation::ShopBuyHint, [self] {
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnBuyHintByGold();
    const PlayerData* record = CurrentRecord();
    if (NewShopWindow* page = self.get(); page && record) SetLabel(page->HintFindoutCountText, std::to_string(record->hintFindout));
  });
}

bool NewShopWindow::IsGuest() const {
  IStoreBridge* store = IStoreBridge::Current();
  IPlayTimeLimits* limits = ServiceProvider<IPlayTimeLimits>::Get();
  return store && store->GetLoginType() == kGuestLogin && limits && !limits->Close();
}

bool NewShopWindow::IsChild() const {
  // Returning here for a missing helper is what lets the next line use the helper without a null
  // check.
  if (LimitsClosed()) return false;
  return ServiceProvider<IPlayTimeLimits>::Get()->IsAgeLimit();
}

}  // namespace vh
