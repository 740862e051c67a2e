/*
 * Keeps one ad request for the whole process and passes it to the installed network when the test
 * screen is shown.
 */
#include "platform/ads/MediationTestSuite.h"

#include <utility>

#include "platform/ads/MobileAds.h"

namespace engine {
namespace {

// Built on first use; a reference from Request() sees later SetAdRequest calls.
engine::AdRequest& KeptRequest() {
  static engine::AdRequest request;
  return request;
}

}  // namespace

void MediationTestSuite::SetAdRequest(engine::AdRequest request) { KeptRequest() = std::move(request); }
const engine::AdRequest& MediationTestSuite::Request() { return KeptRequest(); }

void MediationTestSuite::Show() {
  if (IMobileAdsNetwork* network = MobileAds::Network()) network->ShowMediationTestSuite(KeptRequest());
}

}  // namespace engine
