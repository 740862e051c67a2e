#pragma once
// An adapter of one advertising network, a component on the advertisement manager's object.
#include <string>

#include "shell/ads/AdvertisementSetting.h"

namespace vh::ads {

class IAdvertiserCallback;

class IAdvertiser {
 public:
  virtual ~IAdvertiser() = default;
  virtual std::string AdName() const = 0;
  // True when the advertiser accepts to serve; its start-up may finish later through OnInitial.
  virtual bool Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) = 0;
  virtual bool ShowAD(int adType) = 0;
  virtual bool IsReady(int adType) = 0;
  virtual void Release() = 0;
  virtual bool SupportPlatform() const = 0;
};

}  // namespace vh::ads
