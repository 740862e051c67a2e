#pragma once
// An advertiser whose answer the test scripts: refuse, report Open/Given/Close, Open/Close
// only or Open/Abandon, inside the request; or Hold: report Open and keep the callback for the
// test to answer later.
#include <string>
#include <vector>

#include "core/advert/AdvertisementManager.h"

namespace vhtest {

class FakeAdvertiser : public vh::AdvertisementManager::IAdvertiser {
 public:
  enum class Script { Refuse, Given, CloseOnly, Abandon, Hold };

  Script script = Script::Given;
  // Ad types asked for, in order.
  std::vector<int> requests;
  // The callback of the last held advert.
  vh::AdvertisementManager::ShowAdCallback held;

  bool ShowADByAdTicked(int adType, vh::AdvertisementManager::ShowAdCallback callback) override;
};

}  // namespace vhtest
