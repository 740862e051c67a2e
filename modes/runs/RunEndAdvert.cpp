/*
 * Ties an interstitial's end to a coroutine through one shared flag. Show returns the flag and
 * hands a copy to the advert's callback, and WaitDone polls it next to a timer. The flag is shared
 * because the callback may come after the wait has timed out.
 */
#include "modes/runs/RunEndAdvert.h"

#include <string>

#include "core/advert/AdvertisementManager.h"
#include "core/async/WaitForMultiObjects.h"
#include "core/events/GameFollow.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/loop/WaitObject.h"
#include "scene/data/SceneInfo.h"
#include "ui/windows/MsgBox.h"

namespace vh {

std::shared_ptr<bool> RunEndAdvert::Show(bool adWhenEnd, const SceneInfo* row) {
  auto done = std::make_shared<bool>(!adWhenEnd);
  if (!adWhenEnd) return done;
  using State = AdvertisementManager::ShowAdCallbackState;
  // The callback can run after the caller's row is gone, so it holds its own copy.
  std::shared_ptr<const SceneInfo> kept = row ? std::make_shared<const SceneInfo>(*row) : nullptr;
  const bool started = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kInterstitialAd, [done, kept](State state, const std::string&, const std::string&) {
        // Other states leave the flag alone, so the end goes on waiting while the advert is open.
        if (state != State::Close) return;
        *done = true;
        if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(FollowWatchAdType::Hint, kept.get());
      });
  // No callback can be counted on here, so the flag is set at once to spare the wait.
  if (!started) {
    *done = true;
    MsgBox::Show(kNoAdvertTextId);
  }
  return done;
}

// Takes the pointer by value, which keeps the flag alive while the coroutine is suspended.
engine::Task RunEndAdvert::WaitDone(std::shared_ptr<bool> done) {
  WaitForMultiObjects::Members waits;
  waits.push_back(std::make_shared<engine::WaitUntil>([done] { return *done; }));
  waits.push_back(std::make_shared<engine::WaitForSecondsRealtime>(kEndWaitSeconds));
  co_await WaitForMultiObjects(WaitForMultiObjects::WaitForType::WaitForAny, std::move(waits));
}

}  // namespace vh
