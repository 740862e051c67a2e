/*
 * Wraps one SDK interstitial advert for its whole life. Initial creates it, hooks up its events
 * and starts loading; Show works once the SDK has it loaded, and Release takes it all down again.
 * A unit that could not create its advert keeps a null pointer, on which Show answers false and
 * Release does nothing.
 */
#include "shell/ads/admob/admob_InterstitialAdUnit.h"

#include "platform/ads/MobileAds.h"
#include "platform/log/Debug.h"

namespace vh::ads {

// Release may already have run; its null check makes a second call harmless.
admob_InterstitialAdUnit::~admob_InterstitialAdUnit() { Release(); }

void admob_InterstitialAdUnit::Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId,
                                       int type, int id, const Params& param) {
  AdmobAdUnit::Initial(listener, userId, codeId, type, id, param);
  mInterstitialAd = engine::MobileAds::CreateInterstitialAd(codeId);
  if (!mInterstitialAd) {
    engine::Debug::LogError("admob interstitial: no ads network to load " + codeId);
    SetHasError(true);
    return;
  }
  // The weak pointer needs a shared_ptr that already owns the unit, so this belongs in Initial and
  // not in the constructor, where it would be empty and the handlers would do nothing.
  std::weak_ptr<admob_InterstitialAdUnit> weak = std::static_pointer_cast<admob_InterstitialAdUnit>(weak_from_this().lock());
  mLoadedToken = mInterstitialAd->OnAdLoaded.Subscribe(Posted(weak, &admob_InterstitialAdUnit::HandleLoaded));
  mFailedToLoadToken = mInterstitialAd->OnAdFailedToLoad.Subscribe(Posted(weak, &admob_InterstitialAdUnit::HandleFailedToLoad));
  mOpeningToken = mInterstitialAd->OnAdOpening.Subscribe(Posted(weak, &admob_InterstitialAdUnit::HandleOpening));
  mClosedToken = mInterstitialAd->OnAdClosed.Subscribe(Posted(weak, &admob_InterstitialAdUnit::HandleClosed));
  mLeavingToken = mInterstitialAd->OnAdLeavingApplication.Subscribe(Posted(weak, &admob_InterstitialAdUnit::OnLeavingApplication));
  // Loading starts after the subscriptions, so no early event is missed.
  mInterstitialAd->LoadAd(NewRequest());
  engine::Debug::Log("admob interstitial initial: " + codeId);
}

bool admob_InterstitialAdUnit::Show() {
  if (!mInterstitialAd || !mInterstitialAd->IsLoaded()) return false;
  engine::Debug::Log("admob interstitial show: " + CodeId());
  mInterstitialAd->Show();
  return true;
}

void admob_InterstitialAdUnit::Release() {
  if (!mInterstitialAd) return;
  engine::Debug::Log("admob interstitial release: " + CodeId());
  mInterstitialAd->OnAdLoaded.Unsubscribe(mLoadedToken);
  mInterstitialAd->OnAdFailedToLoad.Unsubscribe(mFailedToLoadToken);
  mInterstitialAd->OnAdOpening.Unsubscribe(mOpeningToken);
  mInterstitialAd->OnAdClosed.Unsubscribe(mClosedToken);
  mInterstitialAd->OnAdLeavingApplication.Unsubscribe(mLeavingToken);
  mInterstitialAd->Destroy();
  mInterstitialAd = nullptr;
}

}  // namespace vh::ads
