/*
 * Wraps the reward in the advert manager's state callback, so that states other than Given end
 * without effect.
 */
#include "player/gifts/RewardedAdvert.h"

#include "core/advert/AdvertisementManager.h"
#include "core/events/GameFollow.h"
#include "ui/windows/MsgBox.h"

namespace vh {

void PlayRewardedAdvert(const engine::Object* caller, FollowWatchAdType type, std::function<void()> reward) {
  using State = AdvertisementManager::ShowAdCallbackState;
  auto callback = [type, reward = std::move(reward)](State state, const std::string&, const std::string&) {
    if (state != State::Given) return;
    // The watch event goes out before the reward, so it is raised even if the reward then books
    // nothing.
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(type, nullptr);
    reward();
  };
  if (!AdvertisementManager::ShowADByAdTicked(AdvertisementManager::kRewardedAd, callback, caller))
    MsgBox::Show(kNoAdvertTextId);
}

}  // namespace vh
