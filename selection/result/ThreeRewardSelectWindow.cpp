/*
 * Offers one item award and hands it over at most once, multiplied by the button chosen. OnCreated
 * stores the item, the count and the caller's callback; OnAwardButtonClick reads the multiple and
 * either pays at once or first shows a rewarded advert. Both roads end in TakeAward, which pays
 * and destroys the window. mTaken blocks a second award, and mAsking blocks further clicks while
 * an advert is pending.
 */
#include "selection/result/ThreeRewardSelectWindow.h"

#include <charconv>

#include "core/advert/AdvertisementManager.h"
#include "core/events/FollowWatchAdType.h"
#include "core/events/GameFollow.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "selection/award/AwardManager.h"
#include "selection/widgets/AdvertTexts.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {


bool HasInfiniteTicket() {
  const PlayerData* record = CurrentRecord();
  return record && record->infiniteAdTicket;
}

}  // namespace

bool ThreeRewardSelectWindow::OnCreated(const WindowParams& param) {
  const int* itemId = ParamAt<int>(param, 0);
  const int* count = ParamAt<int>(param, 1);
  const bool* normal = ParamAt<bool>(param, 3);
  const int* title = ParamAt<int>(param, 4);
  // A negative id is refused because it is stored unsigned. The title at position 4 is optional
  // and not part of this test.
  if (!itemId || *itemId < 0 || !count || !normal) return false;
  mItemid = static_cast<std::uint32_t>(*itemId);
  mCoinNum = *count;
  mFunc = ParamCallbackAt<Action>(param, 2);
  mNormal = *normal;
  if (Title && title) Title->SetTextId(*title);
  if (TextCoinNum) {
    TextCoinNum->gameObject()->SetActive(mNormal);
    TextCoinNum->SetText("x" + std::to_string(mCoinNum));
  }
  if (TreaureBox) TreaureBox->SetActive(!mNormal);
  if (TvImage) TvImage->SetActive(!HasInfiniteTicket());
  return true;
}

void ThreeRewardSelectWindow::OnAwardButtonClick(const std::string& multiple) {
  if (mTaken || mAsking) return;
  int value = 0;
  const auto [end, error] = std::from_chars(multiple.data(), multiple.data() + multiple.size(), value);
  // The whole text has to be a positive number: an empty text, "0", "-1" and "3x" all leave the
  // window as it was.
  if (error != std::errc() || end != multiple.data() + multiple.size() || value <= 0) return;
  if (multiple != "3" || HasInfiniteTicket()) {
    TakeAward(value);
    return;
  }
  // Set before the advert is requested, so that a Close arriving during the call can already clear
  // it; setting it afterwards would leave the buttons blocked.
  mAsking = true;
  // The callback can outlive the window, so it holds a Ref and checks it before touching any
  // member.
  engine::Ref<ThreeRewardSelectWindow> self(this);
  const bool shown = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [self](AdvertisementManager::ShowAdCallbackState state, const std::string&, const std::string&) {
        ThreeRewardSelectWindow* window = self.get();
        if (!window) return;
        // Close frees the buttons for another try. Given does not look at mAsking, so the award is
        // still paid when Close comes first.
        if (state == AdvertisementManager::ShowAdCallbackState::Close) window->mAsking = false;
        if (state != AdvertisementManager::ShowAdCallbackState::Given || window->mTaken) return;
        if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(FollowWatchAdType::AutoCoin, nullptr);
        window->TakeAward(3);
      });
  if (!shown) {
    mAsking = false;
    MsgBox::Show(kAdNotReadyTextId);
  }
}

void ThreeRewardSelectWindow::TakeAward(int multiple) {
  if (mTaken) return;
  // Set before the callback runs, so that a click or a close made from inside it cannot start a
  // second award or a second Destroy.
  mTaken = true;
  // The caller hears of the choice before the award is handed over.
  mFunc();
  // With a share of 50 and a multiple of 3, one package of 150 is handed over.
  if (AwardManager* awards = AwardManager::GetSingleton())
    awards->ShowAndAddAwardToPlayerDataByClass(AwardPackage(mItemid, multiple * mCoinNum), ResChangeLocation::AutoCoin);
  engine::Destroy(gameObject());
}

void ThreeRewardSelectWindow::OnClose() {
  // After a choice TakeAward destroys the object itself, so closing does it only when nothing was
  // taken.
  if (!mTaken) engine::Destroy(gameObject());
}

}  // namespace vh
