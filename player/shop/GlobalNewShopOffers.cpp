// The shop page's free offers: adverts for tickets, stamina and gold, the lucky spin, the new
// player gift, the share offers, the level award and the restore control.
#include <charconv>

#include "core/advert/AdvertisementManager.h"
#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "core/time/DateTimeUtil.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/ILevelAward.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "core/switch/ServiceProvider.h"
#include "player/award/IAwardPipeline.h"
#include "player/pay/IStoreBridge.h"
#include "player/pay/PayGoods.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "player/shop/ShopHelpers.h"
#include "player/shop/ShopRestore.h"

namespace vh {
namespace {

using AdState = AdvertisementManager::ShowAdCallbackState;

constexpr int kAdvertNotReadyTextId = 1047;
constexpr int kShareFailedTextId = 6910;
// The one chat share failure that OnShareFailed reports to the player.
constexpr std::int64_t kChatShareFailureShownCode = 2111;
constexpr int kGiftsAllTakenTextId = 1217;
constexpr int kGiftReadyTextId = 1231;
constexpr int kGoldAwardTitleTextId = 1036;
// Measured in real time by DestroyLater.
constexpr double kPopupSeconds = 2.0;

void RaiseWatchAd(FollowWatchAdType type) {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(type, nullptr);
}

// Reads the leading decimal digits and ignores what follows, so "12x" gives 12. Text that does not
// start with a number, or a number too large, leaves the value at 0.
std::int64_t Number(const std::string& text) {
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// An object left unset in the editor is skipped, so callers need no test of their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* target = button.get()) target->SetInteractable(on);
}

// Without a player record the answer is false, and the advert is asked for as usual.
bool OwnsInfiniteAdTicket() {
  const PlayerData* record = CurrentRecord();
  return record && record->infiniteAdTicket;
}

}  // namespace

// Gives 2 tickets when r1 falls inside a window of width chance that starts at r2, otherwise 1.
// With chance 0.25 and r2 0.5 the window is 0.5 to 0.75: an r1 of 0.6 gives 2 and 0.8 gives 1.
// Both ends are excluded, so a chance of 0 always gives 1.
int GlobalNewShopWindow::AdTicketReward(float r1, float r2, float chance) { return r2 < r1 && r1 < r2 + chance ? 2 : 1; }

void GlobalNewShopWindow::ShowPopupFor2Seconds(const char* windowName, WindowParams params) {
  if (engine::GameObject* popup = OpenShopWindow(windowName, "awardpopup", params))
    engine::StartCoroutine(this, DestroyLater(popup));
}

// Holds a Ref and tests it after the wait, because the popup may already have been closed by then.
engine::Task GlobalNewShopWindow::DestroyLater(engine::Ref<engine::GameObject> popup) {
  co_await engine::WaitForSecondsRealtime(kPopupSeconds);
  if (engine::GameObject* open = popup.get()) engine::Destroy(open);
}

void GlobalNewShopWindow::OnWatchAdForAdTicket_Click() {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnGetAdTicket();
  engine::Ref<GlobalNewShopWindow> self(this);
  const bool started = AdvertisementManager::ShowAD(
      AdvertisementManager::kRewardedAd,
      [self](AdState state, const std::string&, const std::string&) {
        GlobalNewShopWindow* page = self.get();
        PlayerData* record = CurrentRecord();
        // The page is required here, not just for the popup, because the random draws are made
        // through it.
        if (state != AdState::Given || !page || !record) return;
        RaiseWatchAd(FollowWatchAdType::AdTicket);
        const GameSetting* setting = ShopSetting();
        // Missing settings mean a chance of 0, so the advert still pays one ticket.
        const float chance = setting ? setting->AdTicketGivenChance() : 0.0f;
        const float r1 = page->DrawRange(0.0f, 1.0f);
        // Stopping at 1 - chance keeps the whole window within r1's range. A window running past 1
        // would make the double reward rarer than chance says.
        const float r2 = page->DrawRange(0.0f, 1.0f - chance);
        const int reward = AdTicketReward(r1, r2, chance);
        static_cast<void>(record->AddAdTicket(reward));
        page->ShowPopupFor2Seconds("AdTicketAwardWindow", WindowParams{reward, false});
      },
      this);
  if (!started) ShowShopMessage(kAdvertNotReadyTextId);
}

void GlobalNewShopWindow::OnWatchAdForSteamina_Click() {
  const bool started = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [](AdState state, const std::string&, const std::string&) {
        if (state != AdState::Given) return;
        BookShopGoods(kStaminaItemId, 1, ResChangeLocation::Other, [] { RaiseWatchAd(FollowWatchAdType::ShopSteamina); });
      },
      this);
  if (!started) ShowShopMessage(kAdvertNotReadyTextId);
}

// Counts adverts in PlayerPrefs, so the tally survives a restart. It is tested before the advert
// starts and raised only when the reward is given, so an advert that is broken off uses up
// nothing.
void GlobalNewShopWindow::OnWatchAdForSteamina_LimitClick() {
  const GameSetting* setting = ShopSetting();
  if (!setting) return;
  const int limit = setting->WatchADForSteaminaLimit();
  // With a limit of 5, stored counts 0 to 4 may start an advert; after the third reward the label
  // shows 5 - 3 = 2 left.
  if (engine::PlayerPrefs::GetInt(GlobalEventName::Key_WatchAdForSteaminaCount) >= limit) return;
  engine::Ref<GlobalNewShopWindow> self(this);
  const bool started = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [self, limit, stamina = setting->WatchADForSteamina()](AdState state, const std::string&, const std::string&) {
        if (state != AdState::Given) return;
        const int count = engine::PlayerPrefs::GetInt(GlobalEventName::Key_WatchAdForSteaminaCount) + 1;
        engine::PlayerPrefs::SetInt(GlobalEventName::Key_WatchAdForSteaminaCount, count);
        // Only the label depends on the page; the count before it and the booking after it go
        // ahead without one.
        if (GlobalNewShopWindow* page = self.get(); page && page->ReaminWatchAdForSteaminaCount) {
          page->ReaminWatchAdForSteaminaCount->SetParams({std::to_string(limit - count)});
          page->ReaminWatchAdForSteaminaCount->RefreshText();
        }
        BookShopGoods(kStaminaItemId, stamina, ResChangeLocation::Other,
                      [] { RaiseWatchAd(FollowWatchAdType::ShopSteamina); });
      },
      this);
  if (!started) ShowShopMessage(kAdvertNotReadyTextId);
}

void GlobalNewShopWindow::OnWatchAdForGold_Click() {
  engine::Ref<GlobalNewShopWindow> self(this);
  const bool started = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [self](AdState state, const std::string&, const std::string&) {
        PlayerData* record = CurrentRecord();
        Player* player = CurrentPlayer();
        const GameSetting* setting = ShopSetting();
        if (state != AdState::Given || !record || !player || !setting) return;
        // Raised for each advert watched, including those that bring no gold yet.
        RaiseWatchAd(FollowWatchAdType::ShopForGold);
        record->AddWatchADForGoldCount();
        const int every = setting->WatchADForGoldCount();
        // Pays on every every-th advert: with a setting of 3, at counts 3, 6 and 9. The test for
        // zero or less comes first because a remainder by 0 is undefined.
        if (every <= 0 || record->watchADForGoldCount % every != 0) return;
        const int gold = setting->WatchADForGold();
        // Booked before the page is looked up, so closing the shop costs only the popup, not the
        // gold.
        static_cast<void>(player->AddGold(gold, ResChangeLocation::ShopWatchAdForGold));
        if (GlobalNewShopWindow* page = self.get())
          page->ShowPopupFor2Seconds("GoldAwardWindow", WindowParams{kGoldAwardTitleTextId, gold, false});
      },
      this);
  if (!started) ShowShopMessage(kAdvertNotReadyTextId);
}

void GlobalNewShopWindow::CheckLuckySpinStatus() {
  SetShown(TvImage, !OwnsInfiniteAdTicket());
  const PlayerData* record = CurrentRecord();
  const GameSetting* setting = ShopSetting();
  // A time of 0 or less means no spin is on record, so there is no wait to show and the controls
  // stay as they are.
  if (!record || !setting || record->luckySpinTime <= 0) return;
  // The wait less the time already passed: a wait of 3600 seconds with a spin 600 seconds ago
  // leaves 3000.
  mVipCountTime = static_cast<int>(setting->LuckySpinVipTime() - (DateTimeUtil::GetTimeStamp() - record->luckySpinTime));
  if (mVipCountTime <= 0) return;
  if (SpinTR) SpinTR->Pause();
  SetInteractable(SpinButton, false);
  SetInteractable(SpinImageButton, false);
  SetShown(SpinText, false);
  // The member CountdownText hides the class of the same name in here, so the type needs its vh::
  // prefix.
  vh::CountdownText* countdown = CountdownText.get();
  if (!countdown) return;
  countdown->gameObject()->SetActive(true);
  engine::Ref<GlobalNewShopWindow> self(this);
  countdown->SetCountdown(
      mVipCountTime,
      [self] {
        GlobalNewShopWindow* page = self.get();
        if (!page) return;
        if (page->SpinTR) page->SpinTR->Resume();
        SetShown(page->SpinText, true);
        SetInteractable(page->SpinButton, true);
        SetInteractable(page->SpinImageButton, true);
      },
      vh::CountdownText::ShowType::ST_Hour);
}

void GlobalNewShopWindow::OnShowLuckySpin() {
  engine::Ref<GlobalNewShopWindow> self(this);
  // Handed to the spin window so that this page can start its wait from there; it does nothing
  // once the page has gone.
  Action spun = [self] {
    if (GlobalNewShopWindow* page = self.get()) page->CheckLuckySpinStatus();
  };
  // An owner of the infinite ticket goes straight to the spin, and no watch event is raised
  // because no advert was seen.
  if (OwnsInfiniteAdTicket()) {
    OpenShopWindow("LuckySpinWindow", "luckyspin", WindowParams{spun});
    return;
  }
  const bool started = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [spun](AdState state, const std::string&, const std::string&) {
        if (state != AdState::Given) return;
        RaiseWatchAd(FollowWatchAdType::LuckySpin);
        OpenShopWindow("LuckySpinWindow", "luckyspin", WindowParams{spun});
      },
      this);
  if (!started) ShowShopMessage(kAdvertNotReadyTextId);
}

// Picks one of three states: all gifts taken, ready now, or waiting. The order matters, because a
// full bag must win over a cool-down that has run out. It is called again when the gift window
// runs its action.
void GlobalNewShopWindow::CheckNewPlayerShowStatus() {
  const GameSetting* setting = ShopSetting();
  if (!setting) return;
  const std::vector<std::string>& gift = setting->NewPlayerGift();
  // The indexes 0, 1 and 2 are read below without further checks, so a shorter list has to stop
  // here.
  if (gift.size() < 3) {
    engine::Debug::LogError("NewPlayerGift needs an item id, a cool-down and a count.");
    return;
  }
  const BagManager* bag = BagManager::GetSingleton();
  LanguageTextBox* text = NewPlayerGiftText.get();
  auto showText = [text](int textId) {
    if (!text) return;
    text->gameObject()->SetActive(true);
    text->SetTextId(textId);
    text->RefreshText();
  };
  // The bag itself tells how many gifts were taken. Without a bag manager the gift counts as not
  // yet used up.
  if (bag && bag->GetItemCount(static_cast<std::uint32_t>(Number(gift[0]))) >= Number(gift[2])) {
    SetInteractable(NewPlayerGiftButton, false);
    showText(kGiftsAllTakenTextId);
    return;
  }
  // The default "0" stands for a gift never taken and is ready at once, whatever the clock says.
  const std::string taken = engine::PlayerPrefs::GetString(GlobalEventName::Key_NewPlayerGift, "0");
  // With a cool-down of 600 seconds and a gift taken 400 seconds ago, 200 remain.
  const std::int64_t remaining = Number(gift[1]) - (DateTimeUtil::GetTimeStamp() - Number(taken));
  if (remaining <= 0 || taken == "0") {
    showText(kGiftReadyTextId);
    return;
  }
  if (text) text->gameObject()->SetActive(false);
  vh::CountdownText* countdown = NewPlayerGiftCountDownText.get();
  if (!countdown) return;
  countdown->gameObject()->SetActive(true);
  engine::Ref<vh::CountdownText> shown(countdown);
  countdown->SetCountdown(
      remaining,
      [shown, showText] {
        if (vh::CountdownText* done = shown.get()) done->gameObject()->SetActive(false);
        showText(kGiftReadyTextId);
      },
      vh::CountdownText::ShowType::ST_Min);
}

void GlobalNewShopWindow::OnNewPlayerGiftClick() {
  engine::Ref<GlobalNewShopWindow> self(this);
  OpenShopWindow("NewPlayerGiftWindow", "threereward", WindowParams{Action([self] {
                   if (GlobalNewShopWindow* page = self.get()) page->CheckNewPlayerShowStatus();
                 })});
}

// Treats the chat and the timeline offer alike, each with its own last share but one common
// cool-down. While it runs the countdown is shown in place of the reward mark, and they swap back
// when it ends.
void GlobalNewShopWindow::CheckShareStatus() {
  const PlayerData* record = CurrentRecord();
  const GameSetting* setting = ShopSetting();
  if (!record || !setting) return;
  const std::int64_t now = DateTimeUtil::GetTimeStamp();
  const std::int64_t cooldown = setting->WxShareCooldown();
  // The references bind to the page's own members, so one loop body serves both offers without
  // copying them.
  struct Offer {
    std::int64_t last;
    engine::Ref<vh::CountdownText>& countdown;
    engine::Ref<engine::GameObject>& mark;
  };
  for (const Offer& offer : {Offer{record->wxShareSessionTime, FriendTime, FrinendReward},
                             Offer{record->wxShareTimelineTime, TimeLine, TimeLineReward}}) {
    // A share 3600 seconds ago under a cool-down of 86400 leaves 82800. A zero or negative rest
    // means the reward can be had again.
    const std::int64_t left = cooldown - (now - offer.last);
    vh::CountdownText* countdown = offer.countdown.get();
    if (left > 0 && countdown) {
      countdown->gameObject()->SetActive(true);
      SetShown(offer.mark, false);
      // Copied out of offer because the countdown ends long after the loop's Offer objects are
      // gone.
      engine::Ref<vh::CountdownText> shown(countdown);
      engine::Ref<engine::GameObject> mark = offer.mark;
      countdown->SetCountdown(
          left,
          [shown, mark] {
            if (vh::CountdownText* done = shown.get()) done->gameObject()->SetActive(false);
            SetShown(mark, true);
          },
          vh::CountdownText::ShowType::ST_Hour);
    } else {
      if (countdown) countdown->gameObject()->SetActive(false);
      SetShown(offer.mark, true);
    }
  }
}

// Both outcomes come back through self, so a share that ends after the page has closed books
// nothing and shows no message.
void GlobalNewShopWindow::Share(SocialShareType type) {
  IStoreBridge* store = IStoreBridge::Current();
  if (!store) return;
  engine::Ref<GlobalNewShopWindow> self(this);
  store->SharePic(
      WXSharePicPath, type,
      [self, type] {
        if (GlobalNewShopWindow* page = self.get()) page->OnShared(type);
      },
      [self, type](const AuthError& error) {
        if (GlobalNewShopWindow* page = self.get()) page->OnShareFailed(type, error);
      });
}

// Pays the reward only outside the cool-down of the shared kind; chat and timeline keep separate
// times, so sharing to one does not block the other.
void GlobalNewShopWindow::OnShared(SocialShareType type) {
  PlayerData* record = CurrentRecord();
  const GameSetting* settings = ShopSetting();
  if (record && settings) {
    const GameSetting& setting = *settings;
    const bool session = type == SocialShareType::Session;
    const std::int64_t last = session ? record->wxShareSessionTime : record->wxShareTimelineTime;
    if (DateTimeUtil::GetTimeStamp() - last > setting.WxShareCooldown()) {
      // Stamped with the booking, so a kill or a second share inside the cool-down books nothing more.
      if (session)
        record->SetWxShareSessionTime();
      else
        record->SetWxShareTimelineTime();
      const ResChangeLocation place = session ? ResChangeLocation::ShareToSession : ResChangeLocation::ShareToTimeLine;
      // Only the gold is multiplied by GetDoubleGold: 100 gold at a factor of 2 becomes 200, while
      // the stamina stays as set.
      AwardPackage package;
      package.Add(kGoldItemId, (session ? setting.WxShareSessionGold() : setting.WxShareTimelineGold()) * record->GetDoubleGold());
      package.Add(kStaminaItemId, session ? setting.WxShareSessionStamina() : setting.WxShareTimelineStamina());
      engine::Ref<GlobalNewShopWindow> self(this);
      package.Finished = [self] {
        if (GlobalNewShopWindow* page = self.get()) page->CheckShareStatus();
      };
      if (IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get())
        pipeline->ShowAndAddAwardToPlayerDataByClass(std::move(package), place);
      // Starts the countdown at once from the new stamp, without waiting for the pipeline to call
      // Finished.
      CheckShareStatus();
    }
  }
  // Outside the reward test, so a share inside the cool-down is still reported.
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWxShare(type);
}

// A failed timeline share always shows the message; a failed chat share shows it only for the one
// code and otherwise passes in silence.
void GlobalNewShopWindow::OnShareFailed(SocialShareType type, const AuthError& error) {
  if (type == SocialShareType::Timeline || error.ErrorCode() == kChatShareFailureShownCode) ShowShopMessage(kShareFailedTextId);
}

void GlobalNewShopWindow::PlayerLevelAwardButton_Click() { ILevelAward::ShowWindow(); }

void GlobalNewShopWindow::TestCheckRestore_Click() {
  // The list passed to the callback is ignored; this control only logs that the restore came back.
  RestorePurchases([](const std::vector<std::string>&) { engine::Debug::Log("CheckRestore success."); });
}

}  // namespace vh
