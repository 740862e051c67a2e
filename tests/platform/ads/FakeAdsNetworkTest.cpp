/*
 * Checks the advert interface against a fake network, and so also the fake that other tests can
 * rely on. Code under test talks to MobileAds, while the test plays the network's part through the
 * fake adverts, deciding when one loads, opens or closes. The callbacks arrive on the fake's own
 * thread, so a test calls Flush before it looks at the results. The request builder, the event
 * type and the case of no network at all are tested without the fake.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdRequest.h"
#include "platform/ads/FakeAdsNetwork.h"
#include "platform/ads/MediationTestSuite.h"
#include "platform/ads/MobileAds.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::FakeAdsNetwork;

// MobileAds holds a plain pointer to the member network. TearDown clears it before the fixture is
// destroyed, so the pointer does not outlive the object.
class FakeAdsNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::MobileAds::SetNetwork(&network); }
  void TearDown() override { engine::MobileAds::SetNetwork(nullptr); }

  FakeAdsNetwork network;
};

TEST(AdRequestTest, TheBuilderKeepsFlagExtrasAndTestDevicesInOrder) {
  const engine::AdRequest request = engine::AdRequest::Builder()
                                        .TagForChildDirectedTreatment(false)
                                        .AddExtra("color_bg", "000000")
                                        .AddTestDevice("D1")
                                        .AddTestDevice("D2")
                                        .Build();
  EXPECT_FALSE(request.tagForChildDirectedTreatment);
  ASSERT_EQ(request.extras.size(), 1u);
  EXPECT_EQ(request.extras[0].first, "color_bg");
  EXPECT_EQ(request.extras[0].second, "000000");
  EXPECT_EQ(request.testDevices, (std::vector<std::string>{"D1", "D2"}));
}

TEST(AdEventTest, AnUnsubscribedHandlerIsNoLongerCalled) {
  engine::AdEvent<std::string> event;
  std::vector<std::string> seen;
  // Subscribe returns an id that is needed to unsubscribe. Removing the first handler must leave
  // the second in place, which is why "2" arrives only with the prefix b.
  const int first = event.Subscribe([&](const std::string& m) { seen.push_back("a" + m); });
  event.Subscribe([&](const std::string& m) { seen.push_back("b" + m); });
  event.Raise("1");
  event.Unsubscribe(first);
  event.Raise("2");
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(MobileAdsTest, WithoutANetworkNothingIsMadeAndInitialisationNeverCompletes) {
  vhtest::LogCapture log;
  // Cleared here because this test does not use the fixture and must not depend on what was set
  // before.
  engine::MobileAds::SetNetwork(nullptr);
  bool completed = false;
  engine::MobileAds::Initialize([&] { completed = true; });
  EXPECT_FALSE(completed);
  EXPECT_TRUE(log.Contains("MobileAds: no ads network on this platform."));
  EXPECT_EQ(engine::MobileAds::CreateRewardedAd("r"), nullptr);
  EXPECT_EQ(engine::MobileAds::CreateInterstitialAd("i"), nullptr);
  engine::MediationTestSuite::Show();  // no network: nothing to reach
}

TEST_F(FakeAdsNetworkTest, EventsFireOnTheFakesThreadInTheOrderTriggered) {
  auto rewarded = engine::MobileAds::CreateRewardedAd("R1");
  ASSERT_NE(rewarded, nullptr);
  // The handlers write from the network's thread and the test reads from its own, so both lists
  // are guarded by this lock.
  std::mutex lock;
  std::vector<std::string> seen;
  std::vector<std::thread::id> threads;
  auto note = [&](std::string what) {
    std::lock_guard guard(lock);
    seen.push_back(std::move(what));
    threads.push_back(std::this_thread::get_id());
  };
  rewarded->OnAdLoaded.Subscribe([&] { note("loaded"); });
  rewarded->OnAdOpening.Subscribe([&] { note("opening"); });
  rewarded->OnUserEarnedReward.Subscribe([&] { note("reward"); });
  rewarded->OnAdClosed.Subscribe([&] { note("closed"); });
  rewarded->OnAdFailedToShow.Subscribe([&](const std::string& m) { note("failed to show " + m); });
  // The network's view of the advert created above. The test triggers events here and receives
  // them through the subscriptions on the other side.
  auto& fake = *network.RewardedAds().at(0);
  fake.FinishLoading();
  fake.Open();
  fake.EarnReward();
  fake.Close();
  fake.FailToShow("gone");
  // Waits until the queued events have been delivered. Without it the list could still be
  // incomplete when it is compared.
  network.Flush();

  std::lock_guard guard(lock);
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opening", "reward", "closed", "failed to show gone"}));
  // Handlers run off the calling thread, so code that subscribes has to hand its work over or lock
  // what it shares.
  for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(FakeAdsNetworkTest, LoadedFollowsTheLoadEventAndAShowUsesTheAdvertUp) {
  auto interstitial = engine::MobileAds::CreateInterstitialAd("I1");
  auto& fake = *network.InterstitialAds().at(0);
  // Asking for a load does not make the advert ready. It counts as loaded once the network has
  // finished and the event has been delivered.
  interstitial->LoadAd(engine::AdRequest::Builder().AddTestDevice("D").Build());
  EXPECT_FALSE(interstitial->IsLoaded());
  fake.FinishLoading();
  network.Flush();
  EXPECT_TRUE(interstitial->IsLoaded());
  // Showing uses the advert up, so another show would need a new load.
  interstitial->Show();
  EXPECT_FALSE(interstitial->IsLoaded());
  interstitial->Destroy();
  // The fake can still be questioned after Destroy, which lets the test read its load count and
  // last request.
  EXPECT_TRUE(fake.Destroyed());
  EXPECT_EQ(fake.LoadCount(), 1);
  EXPECT_EQ(fake.LastRequest().testDevices, (std::vector<std::string>{"D"}));
  EXPECT_EQ(network.Calls(), (std::vector<std::string>{"create interstitial I1", "load interstitial I1", "show interstitial I1",
                                                       "destroy interstitial I1"}));
}

TEST_F(FakeAdsNetworkTest, InitialisationCompletesOnlyWhenTheTestSaysSoAndOffTheCallingThread) {
  // Atomic because it is set on another thread. The handler stores the thread id before it sets
  // this flag, so whoever sees true can also read the id.
  std::atomic<bool> completed{false};
  std::thread::id completedOn;
  engine::MobileAds::Initialize([&] {
    completedOn = std::this_thread::get_id();
    completed = true;
  });
  // The flush proves that nothing is waiting in the queue: completion is still missing because the
  // test has not allowed it, not because it is late.
  network.Flush();
  EXPECT_FALSE(completed);
  network.CompleteInitialization();
  network.Flush();
  EXPECT_TRUE(completed);
  EXPECT_NE(completedOn, std::this_thread::get_id());
}

TEST_F(FakeAdsNetworkTest, TheMediationTestScreenIsShownWithTheRequestSetOnIt) {
  // Setting the request is not a call on the network, so the list below holds just the showing of
  // the screen.
  engine::MediationTestSuite::SetAdRequest(engine::AdRequest::Builder().AddTestDevice("T").Build());
  engine::MediationTestSuite::Show();
  EXPECT_EQ(engine::MediationTestSuite::Request().testDevices, (std::vector<std::string>{"T"}));
  EXPECT_EQ(network.Calls(), (std::vector<std::string>{"test suite"}));
}

}  // namespace
