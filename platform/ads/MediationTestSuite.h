#pragma once
// The SDK's mediation test screen: it lists the mediated networks and loads test adverts.
#include "platform/ads/AdRequest.h"

namespace engine {

class MediationTestSuite {
 public:
  static void SetAdRequest(AdRequest request);
  static const engine::AdRequest& Request();
  // Nothing without a network.
  static void Show();
};

}  // namespace engine
