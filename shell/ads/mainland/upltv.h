#pragma once
// The iOS adapter of an advert aggregator: it refuses to start and is never selected. Its
// native reward callbacks report to the kept callback with their place id and message.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "shell/ads/IAdvertiser.h"
#include "shell/ads/IAdvertiserCallback.h"

namespace vh::ads {

class upltv : public engine::Component, public IAdvertiser {
 public:
  static constexpr const char* kAdName = "upltv";

  std::string AdName() const override { return kAdName; }
  bool Initial(const std::string&, IAdvertiserCallback*, const AdvertisementSetting&) override { return false; }
  bool IsReady(int) override { return false; }
  bool ShowAD(int) override { return true; }
  void Release() override {}
  bool SupportPlatform() const override { return false; }

  void actionForSdkRewardDidOpen(const std::string& placeId, const std::string& message);
  void actionForSdkRewardDidClick(const std::string& placeId, const std::string& message);
  void actionForSdkRewardDidClose(const std::string& placeId, const std::string& message);
  void actionForSdkRewardDidGiven(const std::string& placeId, const std::string& message);
  void actionForSdkRewardDidAbandon(const std::string& placeId, const std::string& message);

 private:
  void Report(const char* log, vh::AdvertisementManager::ShowAdCallbackState state, const std::string& placeId,
              const std::string& message);

  engine::Ref<IAdvertiserCallback> mCallback;
};

}  // namespace vh::ads
