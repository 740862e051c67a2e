/*
 * Guards one reward against repeated taps and repeated advert callbacks: mAsking is up while a
 * request runs, mTaken stays up once the gold is booked. Offer asks for the advert, its callback
 * books the gold and starts ShowDoubledGold, and that coroutine shows the popup, waits and leaves
 * through LeaveToSelector.
 */
#include "selection/result/DoubleGoldOffer.h"

#include "core/advert/AdvertisementManager.h"
#include "core/events/FollowWatchAdType.h"
#include "core/events/GameFollow.h"
#include "core/switch/LoadingManager.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "scene/data/SceneInfo.h"
#include "selection/award/GoldAwardWindow.h"
#include "selection/widgets/AdvertTexts.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

// The gold is booked before this starts, so a missing window stack costs only the popup; the wait
// and the return still happen.
engine::Task ShowDoubledGold(engine::Ref<WindowBase> window, int gold) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  engine::Ref<engine::GameObject> popup(
      stack ? stack->CreateWindow(GoldAwardWindow::kWindowName, GoldAwardWindow::kUIGroup, {DoubleGoldOffer::kGoldTitleTextId, gold, true})
            : nullptr);
  co_await engine::WaitForSecondsRealtime(DoubleGoldOffer::kPopupSeconds);
  // The popup may have been closed during the wait, so it is looked up again.
  if (engine::GameObject* shown = popup.get()) engine::Destroy(shown);
  LeaveToSelector(window.get());
}

}  // namespace

void LeaveToSelector(WindowBase* window) {
  // A null window skips only the destroy; the switch still happens.
  if (window) engine::Destroy(window->gameObject());
  if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchToSceneSelector({}, false, 0);
}

bool DoubleGoldOffer::Offer(WindowBase* window, std::shared_ptr<const SceneInfo> info, const std::string& sceneName, int gold) {
  if (mTaken || mAsking || !window) return false;
  // Raised before the request, so an answer that comes within the call can lower it without being
  // overwritten.
  mAsking = true;
  engine::Ref<WindowBase> owner(window);
  const bool shown = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [this, owner, info, sceneName, gold](AdvertisementManager::ShowAdCallbackState state, const std::string&,
                                           const std::string&) {
        // The window (and this offer with it) may be gone when a late answer comes.
        WindowBase* resultWindow = owner.get();
        // Must precede any use of the members, which are gone together with the window.
        if (!resultWindow) return;
        // Closing without a reward allows another try; after a reward mTaken still blocks it.
        if (state == AdvertisementManager::ShowAdCallbackState::Close) mAsking = false;
        if (state != AdvertisementManager::ShowAdCallbackState::Given || mTaken) return;
        // Set before the booking, so a second Given adds nothing.
        mTaken = true;
        if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(FollowWatchAdType::DoubleGold, info.get());
        if (Player* player = CurrentPlayer()) player->SceneAddGold(sceneName, gold, ResChangeLocation::GameSceneAd);
        engine::StartCoroutine(resultWindow, ShowDoubledGold(owner, gold));
      });
  if (!shown) {
    // Nothing was shown, so the flag is lowered here to let the player tap again.
    mAsking = false;
    MsgBox::Show(kAdNotReadyTextId);
  }
  return shown;
}

}  // namespace vh
