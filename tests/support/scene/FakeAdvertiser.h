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

  // Ad types of the real-advert-only requests, in order.
  std::vector<int> realRequests;

  bool ShowADByAdTicked(int adType, vh::AdvertisementManager::ShowAdCallback callback) override;
  // Answers by the same script.
  bool ShowAD(int adType, vh::AdvertisementManager::ShowAdCallback callback) override;

 private:
  bool Answer(vh::AdvertisementManager::ShowAdCallback callback);
};

}  // namespace vhtest
