#pragma once
// A rewarded advert of the mobile-ads SDK.
#include <memory>

#include "platform/ads/RewardedAd.h"
#include "shell/ads/admob/AdmobAdUnit.h"

namespace vh::ads {

class admob_RewardedAdUnit final : public AdmobAdUnit {
 public:
  admob_RewardedAdUnit() : AdmobAdUnit("rewarded") {}
  ~admob_RewardedAdUnit() override;

  void Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
               const Params& param) override;
  bool Show() override;
  // Unsubscribes from the SDK advert and destroys it.
  void Release() override;

 private:
  void OnEarnedReward() { HandleGiven("admob rewarded given"); }
  void OnFailedToShow(std::string message);

  std::shared_ptr<engine::RewardedAd> mRewardedAd;
  int mLoadedToken = 0, mFailedToLoadToken = 0, mOpeningToken = 0, mFailedToShowToken = 0, mRewardToken = 0, mClosedToken = 0;
};

}  // namespace vh::ads
