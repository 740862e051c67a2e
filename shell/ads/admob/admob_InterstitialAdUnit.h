#pragma once
// An interstitial advert of the mobile-ads SDK. It reports Given only when the player leaves
// the game through it.
#include <memory>

#include "platform/ads/InterstitialAd.h"
#include "shell/ads/admob/AdmobAdUnit.h"

namespace vh::ads {

class admob_InterstitialAdUnit final : public AdmobAdUnit {
 public:
  admob_InterstitialAdUnit() : AdmobAdUnit("interstitial") {}
  ~admob_InterstitialAdUnit() override;

  void Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
               const Params& param) override;
  bool Show() override;
  // Unsubscribes from the SDK advert and destroys it.
  void Release() override;

 private:
  void OnLeavingApplication() { HandleGiven("admob interstitial click"); }

  std::shared_ptr<engine::InterstitialAd> mInterstitialAd;
  int mLoadedToken = 0, mFailedToLoadToken = 0, mOpeningToken = 0, mClosedToken = 0, mLeavingToken = 0;
};

}  // namespace vh::ads
