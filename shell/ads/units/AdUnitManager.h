#pragma once
// An advertiser that keeps two adverts per ad type loaded in advance, shows the one held
// longest, and replaces failed, over-age and closed ones; a renewal pass runs at once and then
// every minute of real time. Derived advertisers make the units of their network.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "shell/ads/IAdvertiser.h"
#include "shell/ads/IAdvertiserCallback.h"
#include "shell/ads/units/AdUnitBase.h"

namespace vh::ads {

inline constexpr const char* kUpdateAdUnitLog = "Update AdUnit.";
inline constexpr const char* kAdUnitNullLog = "AdUnit is null, need check ready before show.";

class AdUnitManager : public engine::Component, public IAdvertiser, public IAdInteractionListener {
 public:
  using AdUnitList = std::vector<std::vector<std::shared_ptr<AdUnitBase>>>;
  static constexpr double kRenewalInterval = 60.0;

  // Set on the component: the longest a loaded advert is held before it is replaced.
  float Expire = 2700.0f;

  bool Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) override;
  bool ShowAD(int adType) override;
  bool IsReady(int adType) override;
  void Release() override;

  // Builds the units and starts the renewal.
  void BeginUpdateAdUnit();
  // A started unit for the slot, a NoReadyAdUnit when its unit id is empty, or none.
  virtual std::shared_ptr<AdUnitBase> NewAdUnit(int type, int id) = 0;
  std::string GetCodeId(int type, int id) const;
  std::shared_ptr<AdUnitBase> GetAvailableAdUnit(int type) const;
  // Replaces the unit's slot, only while the slot still holds that unit.
  void RenewAdUnit(AdUnitBase* unit);
  const AdUnitList& Units() const { return mAdUnitList; }

  void OnError(AdUnitBase* unit, int code, const std::string& message) override;
  void OnAdLoad(AdUnitBase* unit) override;
  void OnAdCached(AdUnitBase* unit) override;
  void OnAdShow(AdUnitBase* unit) override;
  void OnAdVideoBarClick(AdUnitBase* unit) override;
  void OnAdClose(AdUnitBase* unit) override;
  void OnVideoComplete(AdUnitBase* unit) override;
  void OnVideoError(AdUnitBase* unit) override;
  void OnDownloadActive(const std::string& appName, AdUnitBase* unit) override;
  void OnDownloadPaused(const std::string& appName, AdUnitBase* unit) override;
  void OnDownloadFailed(const std::string& appName, AdUnitBase* unit) override;
  void OnDownloadFinished(const std::string& appName, AdUnitBase* unit) override;
  void OnInstalled(const std::string& appName, AdUnitBase* unit) override;

  void OnDestroy() override;

 protected:
  IAdvertiserCallback* AdCallback() const { return mAdCallback.get(); }
  const std::optional<AdvertisementSetting>& AdSetting() const { return mAdSetting; }
  const std::string& KeptUserId() const { return mUserId; }
  // Tasks of the advertiser run on the advertisement manager, which lives for the whole run.
  engine::Component* TaskHost();
  // For networks that need no start-up: one frame later the start-up is reported, one more
  // frame later the units are built.
  void StartUpInTwoFrames();

 private:
  std::shared_ptr<AdUnitBase>* Slot(int type, int id);
  void ReleaseUnit(std::shared_ptr<AdUnitBase>& slot);
  bool Report(AdUnitBase* unit, vh::AdvertisementManager::ShowAdCallbackState state, const std::string& msg);
  void Renew(AdUnitBase* unit);
  static engine::Task RenewalTask(engine::Ref<AdUnitManager> self);
  static engine::Task StartUpTask(engine::Ref<AdUnitManager> self);

  engine::Ref<IAdvertiserCallback> mAdCallback;
  std::optional<AdvertisementSetting> mAdSetting;
  std::string mUserId;
  AdUnitList mAdUnitList;
  // The unit whose advert is on screen: a renewal pass leaves it until it closes.
  std::weak_ptr<AdUnitBase> mShowingUnit;
};

}  // namespace vh::ads
