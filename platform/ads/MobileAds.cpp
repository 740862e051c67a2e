/*
 * Forwards the game's advert calls to a network held as a process-wide pointer, which it does not
 * own. The pointer and the pause flag are atomics, so other threads may read them while they are
 * being set.
 */
#include "platform/ads/MobileAds.h"

#include <atomic>

#include "platform/log/Debug.h"

namespace engine {
namespace {

std::atomic<IMobileAdsNetwork*> gNetwork{nullptr};
std::atomic<bool> gPauseOnBackground{false};

}  // namespace

void MobileAds::SetNetwork(IMobileAdsNetwork* network) { gNetwork.store(network); }
IMobileAdsNetwork* MobileAds::Network() { return gNetwork.load(); }

void MobileAds::SetiOSAppPauseOnBackground(bool pause) { gPauseOnBackground.store(pause); }
bool MobileAds::iOSAppPauseOnBackground() { return gPauseOnBackground.load(); }

void MobileAds::Initialize(std::function<void()> onComplete) {
  // Read once into a local, so the null check and the call use the same network even if SetNetwork
  // runs in between.
  IMobileAdsNetwork* network = Network();
  if (!network) {
    Debug::LogWarning("MobileAds: no ads network on this platform.");
    // onComplete is dropped here without being called.
    return;
  }
  network->Initialize(std::move(onComplete));
}

std::shared_ptr<RewardedAd> MobileAds::CreateRewardedAd(const std::string& adUnitId) {
  IMobileAdsNetwork* network = Network();
  return network ? network->CreateRewardedAd(adUnitId) : nullptr;
}

std::shared_ptr<InterstitialAd> MobileAds::CreateInterstitialAd(const std::string& adUnitId) {
  IMobileAdsNetwork* network = Network();
  return network ? network->CreateInterstitialAd(adUnitId) : nullptr;
}

}  // namespace engine
