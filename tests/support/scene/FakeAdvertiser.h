#pragma once
// An advertiser whose answer the test scripts: refuse, report Open/Given/Close, or Open/Close
// only. It answers at once, inside the request.
#include <string>
#include <vector>

#include "core/advert/AdvertisementManager.h"

namespace vhtest {

class FakeAdvertiser : public vh::AdvertisementManager::IAdvertiser {
 public:
  enum class Script { Refuse, Given, CloseOnly };

  Script script = Script::Given;
  // Ad types asked for, in order.
  std::vector<int> requests;

  bool ShowADByAdTicked(int adType, vh::AdvertisementManager::ShowAdCallback callback) override;
};

}  // namespace vhtest
