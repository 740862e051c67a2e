// Advert events from the ads SDK's own thread to the game: 10,000 per round are raised on the
// fake network's thread, each is posted to the main-thread queue by the network advertiser's
// unit, and one frame drains them all through the advertiser and the advertisement manager to
// the callback of the advert on screen. Target: at most 1 µs per event, none lost (a round that
// loses one fails the run).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/ads/FakeAdsNetwork.h"
#include "platform/ads/MobileAds.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"
#include "shell/ads/AdvertisementManager.h"
#include "shell/ads/admob/admob_AdUnitManager.h"

namespace {

constexpr int kEvents = 10000;
constexpr const char* kConfig =
    R"(<AdConfig><Ad name="admob"><PackageSetting platform="android" area="global" enable="true">)"
    R"(<AppId id="app"><Rewarded id="r0"/><Rewarded id="r1"/><interstitial id="i0"/></AppId></PackageSetting></Ad></AdConfig>)";

class QuietLog final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view) override {}
};

void BM_AdvertEventsFromTheSdkThread(benchmark::State& state) {
  auto previousLog = engine::Debug::GetLogHandler();
  engine::Debug::SetLogHandler(std::make_shared<QuietLog>());
  engine::FakeAdsNetwork network;
  engine::MobileAds::SetNetwork(&network);
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  {
    auto clock = std::make_unique<engine::ManualClockSource>(1'800'000'000'000);
    engine::ManualClockSource* simulated = clock.get();
    engine::Runtime runtime(std::move(clock));
    auto frame = [&] {
      simulated->Advance(1.0 / 60.0);
      runtime.Frame();
    };
    engine::GameObject* object = engine::GameObject::Create("AdvertisementManager");
    auto* manager = object->AddComponent<vh::ads::AdvertisementManager>();
    object->AddComponent<vh::ads::admob_AdUnitManager>();
    manager->AdConfig.asset = std::make_shared<engine::TextAsset>("AdConfig", engine::AssetType::Text, kConfig);
    (void)manager->InitialAd([] { return vh::AdvertisementManager::WaitPlayAd(true); });
    network.CompleteInitialization();
    network.Flush();
    frame();
    auto ad = network.RewardedAds().at(0);
    ad->FinishLoading();
    network.Flush();
    frame();
    long given = 0;
    const bool shown = manager->ShowAD(vh::AdvertisementManager::kRewardedAd,
                                       [&given](vh::AdvertisementManager::ShowAdCallbackState s, const std::string&, const std::string&) {
                                         if (s == vh::AdvertisementManager::ShowAdCallbackState::Given) ++given;
                                       });
    if (!shown) state.SkipWithError("the advert did not start");
    for (auto _ : state) {
      const long before = given;
      for (int i = 0; i < kEvents; ++i) ad->EarnReward();
      network.Flush();
      frame();
      if (given - before != kEvents) {
        state.SkipWithError("advert events were lost");
        break;
      }
    }
    state.counters["ns_per_event"] = benchmark::Counter(static_cast<double>(state.iterations()) * kEvents,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["events"] = static_cast<double>(given);
  }
  engine::MobileAds::SetNetwork(nullptr);
  engine::Debug::SetLogHandler(previousLog);
}
BENCHMARK(BM_AdvertEventsFromTheSdkThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
