/*
 * Records each advert request by type and then plays the scripted answer through the callback
 * before returning. Both request kinds share Answer and differ only in the list they are written
 * to; a refused request is recorded too.
 */
#include "tests/support/scene/FakeAdvertiser.h"

namespace vhtest {

bool FakeAdvertiser::ShowADByAdTicked(int adType, vh::AdvertisementManager::ShowAdCallback callback) {
  requests.push_back(adType);
  return Answer(std::move(callback));
}

bool FakeAdvertiser::ShowAD(int adType, vh::AdvertisementManager::ShowAdCallback callback) {
  realRequests.push_back(adType);
  return Answer(std::move(callback));
}

bool FakeAdvertiser::Answer(vh::AdvertisementManager::ShowAdCallback callback) {
  if (script == Script::Refuse) return false;
  using State = vh::AdvertisementManager::ShowAdCallbackState;
  // Without a callback the request still counts as shown, and held keeps its earlier value.
  if (!callback) return true;
  callback(State::Open, "", "");
  if (script == Script::Hold) {
    // Open has already been reported, so the test sends only the later states. A second held
    // advert replaces the first.
    held = std::move(callback);
    return true;
  }
  if (script == Script::Abandon) {
    callback(State::Abandon, "", "");
    return true;
  }
  if (script == Script::Given) callback(State::Given, "", "");
  callback(State::Close, "", "");
  return true;
}

}  // namespace vhtest
