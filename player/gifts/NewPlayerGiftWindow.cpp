/*
 * Hands out the sheet's packages in row order, with the bag's count of a counter item serving as
 * the index of the next row. OnCreated restores that count and any cool-down still running.
 * OnClick sends the first gift straight to HandOut and later ones through an advert. HandOut
 * stores the time, raises the count, restarts the cool-down and calls the pipeline, and the window
 * goes once the last gift has been shown.
 */
#include "player/gifts/NewPlayerGiftWindow.h"

#include <string>

#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "platform/data/JsonData.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/gifts/RewardedAdvert.h"
#include "player/gifts/SettingNumbers.h"
#include "player/sheets/SheetCell.h"

namespace vh {
bool NewPlayerGiftWindow::OnCreated(const WindowParams& param) {
  mFunc = ParamCallbackAt<Action>(param, 0);
  TableManager* tables = TableManager::GetSingleton();
  mTable = tables ? tables->GetSheet("Table", "NewPlayerGift") : nullptr;
  if (!mTable) engine::Debug::LogError("NewPlayerGift sheet is missing");
  const GameSetting* settings = GameSetting::GetSingleton();
  const std::vector<std::string> empty;
  const std::vector<std::string>& setting = settings ? settings->NewPlayerGift() : empty;
  // Entry 0 of the setting is the counter item's id and entry 1 the cool-down in seconds; either
  // becomes 0 when missing.
  mItemID = SettingNumber<std::uint32_t>(setting, 0).value_or(0);
  const BagManager* bag = BagManager::GetSingleton();
  mCount = bag ? bag->GetItemCount(mItemID) : 0;
  ShowProgress();
  mDuation = SettingNumber(setting, 1).value_or(0);
  if (Btn_Get) Btn_Get->onClick().Add(engine::Callback<void()>::Bind(this, &NewPlayerGiftWindow::OnClick));
  const std::string stored = engine::PlayerPrefs::GetString(kLastClaimKey, "0");
  // "0" stands for no claim yet, in which case the button is left as the template has it.
  if (stored != "0") {
    const std::int64_t last = SettingNumber(std::vector<std::string>{stored}, 0).value_or(0);
    const std::int64_t elapsed = DateTimeUtil::GetTimeStamp() - last;
    // With a cool-down of 300 and 120 seconds elapsed, 180 remain. A stored time equal to or ahead
    // of the clock, such as -50 elapsed, starts the full 300 rather than 350.
    if (elapsed < mDuation)
      StartCooldown(elapsed <= 0 ? mDuation : mDuation - elapsed, true);
    else if (Btn_Get)
      Btn_Get->SetInteractable(true);
  }
  const PlayerData* record = CurrentRecord();
  if (TvImage && record && record->infiniteAdTicket) TvImage->SetActive(false);
  return true;
}

std::size_t NewPlayerGiftWindow::GiftCount() const { return mTable ? mTable->Count() : 0; }

void NewPlayerGiftWindow::ShowProgress() {
  if (!RemainTimes) return;
  const std::string progress = std::to_string(mCount) + "/" + std::to_string(GiftCount());
  // Only the first parameter is replaced, for example by "2/7", so further ones set on the text
  // box are kept.
  std::vector<std::string> params = RemainTimes->Params();
  if (params.empty())
    params = {progress};
  else
    params[0] = progress;
  RemainTimes->SetParams(std::move(params));
}

void NewPlayerGiftWindow::StartCooldown(std::int64_t seconds, bool callOpener) {
  if (Btn_Get) Btn_Get->SetInteractable(false);
  CountdownText* countdown = NextAwardTime.get();
  if (!countdown) return;
  countdown->gameObject()->SetActive(true);
  // The countdown may outlast the window, so its callback holds a reference it can test instead of
  // a bare this.
  engine::Ref<NewPlayerGiftWindow> self(this);
  countdown->SetCountdown(seconds, [self, callOpener] {
    if (!self) return;
    if (self->Btn_Get) self->Btn_Get->SetInteractable(true);
    // The opener is told only about a cool-down resumed when the window opened, not about one
    // started by a claim.
    if (callOpener) self->mFunc();
  }, CountdownText::ShowType::ST_Min);
}

void NewPlayerGiftWindow::OnClick() {
  // With 7 gifts the counts 0 to 6 each name a row, and 7 means that all are claimed.
  if (mCount < 0 || static_cast<std::size_t>(mCount) >= GiftCount()) return;
  if (mCount == 0) {
    HandOut();
    return;
  }
  PlayRewardedAdvert(this, FollowWatchAdType::NewPlayerGift, [this] { HandOut(); });
}

void NewPlayerGiftWindow::HandOut() {
  // Checked again because an advert may have come between click and reward. It also guards mTable:
  // without a sheet GiftCount is 0, so the row access below is not reached.
  if (mCount < 0 || static_cast<std::size_t>(mCount) >= GiftCount()) return;
  const std::string packageId = SheetText(mTable->At(static_cast<std::size_t>(mCount)), "PackageId");
  engine::PlayerPrefs::SetString(kLastClaimKey, std::to_string(DateTimeUtil::GetTimeStamp()));
  engine::PlayerPrefs::Save();
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  BagManager* bag = BagManager::GetSingleton();
  if (!pipeline || !bag || !pipeline->GetAwardListByPackageId(packageId)) {
    engine::Debug::LogError("NewPlayerGift package not found: " + packageId);
    return;
  }
  // Counted as it is handed over: the pipeline books the package at once, so a close or a
  // kill while its popups show never hands the same gift out again.
  (void)bag->AddItem(mItemID, 1);
  // The count is read back from the bag, not raised by hand, so the progress and the next row
  // follow what the bag holds.
  mCount = bag->GetItemCount(mItemID);
  ShowProgress();
  StartCooldown(mDuation, false);
  pipeline->ShowAndAddAwardToPlayerDataByPackageId(packageId, ResChangeLocation::NewPlayerGift,
                                                   Action::Bind(this, &NewPlayerGiftWindow::AwardsFinished), 1, true);
}

void NewPlayerGiftWindow::AwardsFinished() {
  // mCount already includes the gift just shown: after the sixth of 7 the window stays with its
  // cool-down, after the seventh it is destroyed.
  if (static_cast<std::size_t>(mCount) >= GiftCount()) engine::Destroy(gameObject());
}

}  // namespace vh
