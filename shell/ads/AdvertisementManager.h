#pragma once
// The game's one entry to advertising: reads the ad configuration, selects one advertiser of
// its object at the first login, and shows rewarded and interstitial adverts, letting the
// play-ad hook replace them with an advert ticket. The sound is silenced while a real advert
// plays. It fills the core's advert seam.
#include <memory>
#include <string>

#include "core/advert/AdvertisementManager.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "shell/ads/AdConfigReader.h"
#include "shell/ads/IAdvertiser.h"
#include "shell/ads/IAdvertiserCallback.h"
#include "shell/ads/TextResource.h"

namespace vh::ads {

inline constexpr const char* kAdSelectLog = "AdSystem select: ";
inline constexpr const char* kNoAdvertiserLog = "There isn't Advertiser.";
inline constexpr const char* kAdInitialFailedLog = "Failed to advertisement initial.";
inline constexpr const char* kAdCloseTimeoutLog = "Advert closed after the time-out: no Close came from the network.";
inline constexpr const char* kAdConfigMissingLog = "AdConfig is not set or its bundle is not loaded: ";
// Every configuration entry is looked up for this platform and area, on every device.
inline constexpr const char* kSettingPlatform = "android";
inline constexpr const char* kSettingArea = "global";

class AdvertisementManager : public Singleton<AdvertisementManager>,
                             public IManagerBase,
                             public IAdvertiserCallback,
                             public vh::AdvertisementManager::IAdvertiser {
 public:
  using ShowAdCallbackState = vh::AdvertisementManager::ShowAdCallbackState;
  using ShowAdCallback = vh::AdvertisementManager::ShowAdCallback;
  using WaitPlayAd = vh::AdvertisementManager::WaitPlayAd;
  using PlayAdFunc = vh::AdvertisementManager::PlayAdFunc;

  // Set in the start scene.
  TextResource AdConfig;
  // Real seconds after which a real advert whose network never reported Close ends as closed;
  // longer than any advert.
  float CloseTimeout = 300.0f;

  void Initial() override {}
  void Release() override;

  // Selects the advertiser; only the first call of a run does anything (the first hook stays).
  // The login chain waits on the answer; none when nothing was selected or on a later call.
  std::shared_ptr<engine::WaitObject> InitialAd(PlayAdFunc playAdFunc);
  bool ShowAD(int adType, ShowAdCallback callback) override;
  bool ShowADByAdTicked(int adType, ShowAdCallback callback) override;
  bool IsReady(int adType);

  void OnInitial(bool result, const std::string& msg) override;
  void OnShowAd(ShowAdCallbackState state, const std::string& placeId, const std::string& msg) override;

  ads::IAdvertiser* Advertiser() const { return mAdvertiser.get(); }
  bool IsAdPlaying() const { return mIsAdPlaying; }
  bool AdInitialied() const { return mAdInitialied; }
  const AdvertisementSettingMap& Settings() const { return mAdvertisementSettingMap; }

 private:
  std::string ConfigText();
  void EndAdvert();
  engine::Task TicketPath(std::shared_ptr<engine::WaitObject> wait, ShowAdCallback callback);
  engine::Task CloseAfterTimeout(int advert);

  AdvertisementSettingMap mAdvertisementSettingMap;
  engine::Ref<ads::IAdvertiser> mAdvertiser;
  bool mAdInitialied = false;
  ShowAdCallback mCurrentCallback;
  bool mIsAdPlaying = false;
  PlayAdFunc mPlayAdFunc;
  // Counts real adverts shown, so a time-out ends only the advert it was started for.
  int mAdvertCount = 0;
};

}  // namespace vh::ads
