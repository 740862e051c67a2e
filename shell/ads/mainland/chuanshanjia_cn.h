#pragma once
// The older Android adapter of the mainland network: it refuses to start and is never
// selected. What it would do stands here as its contract.
#include <any>
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "shell/ads/IAdvertiser.h"
#include "shell/ads/IAdvertiserCallback.h"

namespace vh::ads {

class chuanshanjia_cn : public engine::Component, public IAdvertiser, public FollowBase {
 public:
  static constexpr const char* kAdName = "chuanshanjia_old";
  static constexpr const char* kAndroidClass = "com.ad.csj.Csj";

  // Set on the component; nothing reads them.
  std::string SdkAppName;
  int AppLogAppId = 0;
  std::string AppLogAppName;
  bool debug = true;

  std::string AdName() const override { return kAdName; }
  bool Initial(const std::string&, IAdvertiserCallback*, const AdvertisementSetting&) override { return false; }
  // The Android class's "IsReady" and "ShowAd"; this build has no Android bridge, so neither
  // can be reached and both answer false.
  bool IsReady(int) override { return false; }
  bool ShowAD(int) override { return false; }
  void Release() override {}
  bool SupportPlatform() const override { return false; }
  void CallMethod(const std::string&, const std::vector<std::any>&) {}

  void DidOpen(const std::string& adId);
  void DidClick(const std::string& adId);
  void DidClose(const std::string& adId);
  void DidGiven(const std::string& adId);
  void DidAbandon(const std::string& adId);

  void OnGameStart() override;

 private:
  void Report(vh::AdvertisementManager::ShowAdCallbackState state, const std::string& adId);

  engine::Ref<IAdvertiserCallback> mCallback;
};

}  // namespace vh::ads
