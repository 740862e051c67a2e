#pragma once
// The older iOS adapter of the mainland network: it refuses to start and is never selected.
// Its native callbacks report to the kept callback with the advert id as place id.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "shell/ads/IAdvertiser.h"
#include "shell/ads/IAdvertiserCallback.h"

namespace vh::ads {

class chuanshanjia_ios_cn : public engine::Component, public IAdvertiser {
 public:
  static constexpr const char* kAdName = "chuanshanjia_old";

  std::string AdName() const override { return kAdName; }
  bool Initial(const std::string&, IAdvertiserCallback*, const AdvertisementSetting&) override { return false; }
  bool IsReady(int) override { return false; }
  bool ShowAD(int) override { return true; }
  void Release() override {}
  bool SupportPlatform() const override { return false; }

  void ChanShanJiaAd_Open(const std::string& adId);
  void ChanShanJiaAd_Click(const std::string& adId);
  void ChanShanJiaAd_Close(const std::string& adId);
  void ChanShanJiaAd_Given(const std::string& adId);
  void ChanShanJiaAd_Abandon(const std::string& adId);

 private:
  void Report(const char* log, vh::AdvertisementManager::ShowAdCallbackState state, const std::string& adId);

  engine::Ref<IAdvertiserCallback> mCallback;
};

}  // namespace vh::ads
