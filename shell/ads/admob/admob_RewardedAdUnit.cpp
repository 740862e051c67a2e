/*
 * Wraps one SDK rewarded advert from creation to destruction. Its events are posted to the unit,
 * which handles them there; besides loading, opening and closing, there are events for the earned
 * reward and for a failed show. Initial must come before Show, and Release may be called more than
 * once.
 */
#include "shell/ads/admob/admob_RewardedAdUnit.h"

#include "platform/ads/MobileAds.h"
#include "platform/log/Debug.h"

namespace vh::ads {

admob_RewardedAdUnit::~admob_RewardedAdUnit() { Release(); }

void admob_RewardedAdUnit::Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type,
                                   int id, const Params& param) {
  AdmobAdUnit::Initial(listener, userId, codeId, type, id, param);
  mRewardedAd = engine::MobileAds::CreateRewardedAd(codeId);
  if (!mRewardedAd) {
    engine::Debug::LogError("admob rewarded: no ads network to load " + codeId);
    SetHasError(true);
    return;
  }
  // Handlers hold the unit weakly, so a subscription does not keep it alive and a task that runs
  // after its end does nothing.
  std::weak_ptr<admob_RewardedAdUnit> weak = std::static_pointer_cast<admob_RewardedAdUnit>(weak_from_this().lock());
  mLoadedToken = mRewardedAd->OnAdLoaded.Subscribe(Posted(weak, &admob_RewardedAdUnit::HandleLoaded));
  mFailedToLoadToken = mRewardedAd->OnAdFailedToLoad.Subscribe(Posted(weak, &admob_RewardedAdUnit::HandleFailedToLoad));
  mOpeningToken = mRewardedAd->OnAdOpening.Subscribe(Posted(weak, &admob_RewardedAdUnit::HandleOpening));
  mFailedToShowToken = mRewardedAd->OnAdFailedToShow.Subscribe(Posted(weak, &admob_RewardedAdUnit::OnFailedToShow));
  mRewardToken = mRewardedAd->OnUserEarnedReward.Subscribe(Posted(weak, &admob_RewardedAdUnit::OnEarnedReward));
  mClosedToken = mRewardedAd->OnAdClosed.Subscribe(Posted(weak, &admob_RewardedAdUnit::HandleClosed));
  mRewardedAd->LoadAd(NewRequest());
  engine::Debug::Log("admob rewarded initial: " + codeId);
}

bool admob_RewardedAdUnit::Show() {
  // Asks the SDK instead of the unit's own ready flag, so the answer reflects the advert at this
  // moment.
  if (!mRewardedAd || !mRewardedAd->IsLoaded()) return false;
  engine::Debug::Log("admob rewarded show: " + CodeId());
  mRewardedAd->Show();
  return true;
}

void admob_RewardedAdUnit::Release() {
  if (!mRewardedAd) return;
  engine::Debug::Log("admob rewarded release: " + CodeId());
  // Unsubscribing stops new posts, but a task already queued still runs if the unit lives.
  mRewardedAd->OnAdLoaded.Unsubscribe(mLoadedToken);
  mRewardedAd->OnAdFailedToLoad.Unsubscribe(mFailedToLoadToken);
  mRewardedAd->OnAdOpening.Unsubscribe(mOpeningToken);
  mRewardedAd->OnAdFailedToShow.Unsubscribe(mFailedToShowToken);
  mRewardedAd->OnUserEarnedReward.Unsubscribe(mRewardToken);
  mRewardedAd->OnAdClosed.Unsubscribe(mClosedToken);
  mRewardedAd->Destroy();
  mRewardedAd = nullptr;
}

// The message parameter is there to match the event and is dropped. The listener gets
// OnVideoError, not the OnError used for a failed load, and the unit's error flag is not set.
void admob_RewardedAdUnit::OnFailedToShow(std::string) {
  engine::Debug::Log("admob rewarded close by failed");
  if (IAdInteractionListener* listener = Listener()) listener->OnVideoError(this);
}

}  // namespace vh::ads
