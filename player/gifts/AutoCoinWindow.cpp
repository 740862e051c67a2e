/*
 * Turns the time since the record's idle clock into a coin count, which a coroutine then raises by
 * one per interval while the window is open. The plain button claims directly, and the triple
 * button goes through an advert unless the player has infiniteAdTicket. Both roads end in Claim,
 * which restarts the idle clock, empties the count and hands the gold to the award pipeline. The
 * window is destroyed when the pipeline reports that it has finished.
 */
#include "player/gifts/AutoCoinWindow.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/gifts/RewardedAdvert.h"
#include "player/gifts/SettingNumbers.h"

namespace vh {

bool AutoCoinWindow::OnCreated(const WindowParams&) {
  const GameSetting* settings = GameSetting::GetSingleton();
  const std::vector<std::string> empty;
  const std::vector<std::string>& autoCoin = settings ? settings->AutoCoin() : empty;
  const PlayerData* record = CurrentRecord();
  // A missing or unreadable entry becomes 0, which the check further down catches before it is
  // used as a divisor.
  mAddCoinDuation = SettingNumber(autoCoin, 0).value_or(0);
  const bool infinite = record && record->infiniteAdTicket;
  if (TvImage && infinite) TvImage->SetActive(false);
  if (PlainButton)
    PlainButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler(
        [this](engine::PointerEventData&) { OnAwardButtonClick("1"); }));
  if (TripleButton)
    TripleButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler(
        [this](engine::PointerEventData&) { OnAwardButtonClick("3"); }));
  if (CloseButton)
    CloseButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler([this](engine::PointerEventData&) { onClose(); }));
  // The buttons are bound before this exit, so the window can still be closed; no coroutine
  // starts, and the count of 0 makes each claim return early.
  if (mAddCoinDuation <= 0 || !record) {
    engine::Debug::LogError(kNoCoinsLog);
    mCoinNum = 0;
    ShowCoins();
    return true;
  }
  // A device clock behind the idle clock counts as no time passed.
  const std::int64_t elapsed = std::max<std::int64_t>(0, DateTimeUtil::GetTimeStamp() - record->getAutoCoinTime);
  // With 10 seconds per coin and 47 elapsed this gives 4 coins, and the remainder of 7 leaves 3
  // seconds to the next one. At exactly 40 elapsed the wait is a full 10, not 0.
  mCoinNum = elapsed / mAddCoinDuation;
  const std::optional<std::int64_t> perRow = SettingNumber(autoCoin, 2);
  const std::optional<std::int64_t> rows = SettingNumber(autoCoin, 3);
  if (perRow && rows)
    mCoinNum = std::min(mCoinNum, *perRow * *rows);
  else
    engine::Debug::LogError("AutoCoin: entries 2 and 3 (the cap) are missing; the coins are not capped");
  mReaminCoinDuation = mAddCoinDuation - elapsed % mAddCoinDuation;
  ShowCoins();
  engine::StartCoroutine(this, CoinTask());
  return true;
}

engine::Task AutoCoinWindow::CoinTask() {
  while (true) {
    // The first wait is only what was left of the running interval; later ones last the full
    // interval.
    co_await engine::WaitForSecondsRealtime(static_cast<double>(mReaminCoinDuation));
    // Coins that arrive while the window is open are not capped.
    ++mCoinNum;
    ShowCoins();
    mReaminCoinDuation = mAddCoinDuation;
  }
}

void AutoCoinWindow::ShowCoins() {
  if (TextCoinNum) TextCoinNum->SetText("x" + std::to_string(mCoinNum));
}

void AutoCoinWindow::OnAwardButtonClick(const std::string& multiple) {
  if (mCoinNum <= 0) return;
  const PlayerData* record = CurrentRecord();
  const int times = SettingNumber<int>({multiple}, 0).value_or(0);
  // Only "3" without infiniteAdTicket needs an advert; other values, and "3" for a holder, are
  // claimed at once with the parsed number.
  if (multiple != "3" || (record && record->infiniteAdTicket)) {
    Claim(times);
    return;
  }
  // Claim reads the count when the reward runs, so coins added before then are tripled too.
  PlayRewardedAdvert(this, FollowWatchAdType::AutoCoin, [this] { Claim(3); });
}

void AutoCoinWindow::Claim(int multiple) {
  PlayerData* record = CurrentRecord();
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  // The count is checked again because the advert's reward comes later, when a plain claim may
  // already have emptied it.
  if (mCoinNum <= 0 || multiple <= 0 || !record || !pipeline) return;
  // The product is formed in 64 bits and then limited to what the package amount can hold:
  // 1,000,000,000 coins tripled become 2,147,483,647 rather than overflowing.
  const std::int64_t gold = std::min<std::int64_t>(mCoinNum * multiple, std::numeric_limits<std::int32_t>::max());
  AwardPackage package(BagManager::FixedItemId_Gold, static_cast<std::int32_t>(gold));
  package.Finished = Action::Bind(this, &AutoCoinWindow::AwardsFinished);
  // The clock restarts and the count empties before the pipeline is called, so the coins just
  // claimed cannot be claimed again while its popups show.
  record->SetAutoCoinTime(DateTimeUtil::GetTimeStamp());
  mCoinNum = 0;
  ShowCoins();
  pipeline->ShowAndAddAwardToPlayerDataByClass(std::move(package), ResChangeLocation::AutoCoin);
}

void AutoCoinWindow::AwardsFinished() {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSpecifyCheckName(kThreeRewardCheckName);
  engine::Destroy(gameObject());
}

void AutoCoinWindow::onClose() { engine::Destroy(gameObject()); }

}  // namespace vh
