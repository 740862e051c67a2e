#pragma once
// The advertisement manager as its advertiser reports to it, on the main thread.
#include <string>

#include "core/advert/AdvertisementManager.h"

namespace vh::ads {

class IAdvertiserCallback {
 public:
  virtual ~IAdvertiserCallback() = default;
  virtual void OnInitial(bool result, const std::string& msg) = 0;
  virtual void OnShowAd(vh::AdvertisementManager::ShowAdCallbackState state, const std::string& placeId,
                        const std::string& msg) = 0;
};

}  // namespace vh::ads
