/*
 * Drives the admob advertiser against a fake ads network that raises its events from a thread of
 * its own. An event takes two steps to arrive: network.Flush lets that thread raise it and post a
 * task, and the next world.game.Step runs the task on the main thread. Tests that stop between the
 * two steps show what may not happen yet. Results are read from the network's call list, the
 * captured log and the states the show callback received, so StartUp has to come before a test
 * reaches for an advert.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/FakeAdsNetwork.h"
#include "platform/ads/MobileAds.h"
#include "platform/device/Application.h"
#include "shell/ads/admob/admob_AdUnitManager.h"
#include "shell/ads/units/NoReadyAdUnit.h"
#include "tests/shell/ads/AdsFixture.h"

namespace {

using adstest::AdsFixture;
using adstest::ConfigXml;
using adstest::State;
using Calls = std::vector<std::string>;

int CountOf(const Calls& calls, const std::string& call) { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

class AdmobAdvertiserTest : public ::testing::Test {
 protected:
  // The fixture's constructor has already set the platform to LinuxPlayer, since members are built
  // before this body runs. Android therefore has to be set here, or the admob advertiser would
  // refuse.
  AdmobAdvertiserTest() {
    engine::MobileAds::SetNetwork(&network);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    advertiser = world.Add<vh::ads::admob_AdUnitManager>();
    world.SetConfig(ConfigXml({{"admob", true, {"r0", "r1"}, {"i0"}}}));
  }
  // This body runs before the members are destroyed, so the global network pointer is cleared
  // while the object it points to still exists.
  ~AdmobAdvertiserTest() override { engine::MobileAds::SetNetwork(nullptr); }

  // Selected, the SDK's start-up reported from its thread, the units made.
  void StartUp() {
    // A failed ASSERT leaves only this helper, not the test that called it, so later failures in a
    // test may stem from here.
    ASSERT_NE(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr);
    network.CompleteInitialization();
    network.Flush();
    world.game.Step();
  }
  // Lets the SDK's thread raise what was triggered, then one frame drains the queue.
  void Deliver() {
    network.Flush();
    world.game.Step();
  }
  // Both vectors grow together, so threads[i] is the thread on which states[i] arrived. The
  // callback holds a pointer to the test object and must not be called after it is gone.
  vh::AdvertisementManager::ShowAdCallback Recording() {
    return [this](State state, const std::string&, const std::string&) {
      states.push_back(state);
      threads.push_back(std::this_thread::get_id());
    };
  }

  // The network outlives the world, whose units destroy their adverts on the way out.
  engine::FakeAdsNetwork network;
  AdsFixture world;
  vh::ads::admob_AdUnitManager* advertiser = nullptr;
  std::vector<State> states;
  std::vector<std::thread::id> threads;
};

TEST_F(AdmobAdvertiserTest, StartsTheSdkAndBuildsItsUnitsOnlyOnceTheCompletionIsHandledOnTheMainThread) {
  ASSERT_NE(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr);
  EXPECT_TRUE(engine::MobileAds::iOSAppPauseOnBackground());
  EXPECT_EQ(network.Calls(), (Calls{"initialize"}));
  // Completion is raised and flushed, but no frame has run, so the checks up to the next Step see
  // the state in which the task is merely queued.
  network.CompleteInitialization();
  network.Flush();
  EXPECT_TRUE(advertiser->Units().empty()) << "the SDK thread only posted";
  EXPECT_FALSE(world.log.Contains("admob initial."));
  world.game.Step();
  EXPECT_TRUE(world.log.Contains("admob initial."));
  // Building follows the configuration: rewarded ids first, then interstitials, with a load
  // directly after its create. Two rewarded ids and one interstitial give six calls after
  // "initialize".
  EXPECT_EQ(network.Calls(), (Calls{"initialize", "create rewarded r0", "load rewarded r0", "create rewarded r1", "load rewarded r1",
                                    "create interstitial i0", "load interstitial i0"}));
  // The first index is the ad type, the second the slot. Type 1 has the single id i0, so its slot
  // 1 is filled with a NoReadyAdUnit instead of staying empty.
  EXPECT_NE(dynamic_cast<vh::ads::NoReadyAdUnit*>(advertiser->Units()[1][1].get()), nullptr);
  const engine::AdRequest request = network.RewardedAds()[0]->LastRequest();
  EXPECT_FALSE(request.tagForChildDirectedTreatment);
  EXPECT_EQ(request.extras, (std::vector<std::pair<std::string, std::string>>{{"color_bg", "000000"}}));
  // These ids are the default test devices of ConfigXml, carried through the configuration into
  // the request.
  EXPECT_EQ(request.testDevices, (Calls{"dev1", "dev2"}));
  EXPECT_TRUE(world.log.Contains("admob rewarded initial: r0"));
}

TEST_F(AdmobAdvertiserTest, AnAdvertLoadedInTheFrameItIsAskedForIsReadyOnlyInTheNext) {
  StartUp();
  network.RewardedAds()[1]->FinishLoading();
  // Flush without Step leaves the load posted but not handled: the SDK's advert says it is loaded
  // while the manager still refuses to show it.
  network.Flush();
  EXPECT_TRUE(network.RewardedAds()[1]->IsLoaded());
  EXPECT_FALSE(world.manager->ShowADByAdTicked(0, Recording())) << "the posted load has not run yet";
  EXPECT_EQ(world.follow->types, (std::vector<int>{0}));
  world.game.Step();
  EXPECT_TRUE(world.log.Contains("admob rewarded success to load: 1"));
  EXPECT_TRUE(world.manager->IsReady(0));
}

TEST_F(AdmobAdvertiserTest, ARewardedAdvertReportsOnTheMainThreadAndItsReleasedUnitIsDestroyedAndUnsubscribed) {
  StartUp();
  auto fake = network.RewardedAds()[0];
  fake->FinishLoading();
  Deliver();
  ASSERT_TRUE(world.manager->ShowADByAdTicked(0, Recording()));
  EXPECT_EQ(CountOf(network.Calls(), "show rewarded r0"), 1);
  // The three events are raised before a single Deliver, so one frame has to hand them over in the
  // order they were raised.
  fake->Open();
  fake->EarnReward();
  fake->Close();
  Deliver();
  EXPECT_EQ(states, (std::vector<State>{State::Open, State::Given, State::Close}));
  for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_FALSE(world.sound->Mute());
  EXPECT_TRUE(fake->Destroyed()) << "the closed unit's SDK advert is destroyed";
  // The counts are unsigned, so their sum is zero only if each of the six events has lost its
  // handlers.
  EXPECT_EQ(fake->OnAdClosed.HandlerCount() + fake->OnAdLoaded.HandlerCount() + fake->OnAdOpening.HandlerCount() +
                fake->OnUserEarnedReward.HandlerCount() + fake->OnAdFailedToShow.HandlerCount() + fake->OnAdFailedToLoad.HandlerCount(),
            0u);
  EXPECT_TRUE(world.log.Contains("admob rewarded release: r0"));
  // One creation comes from the start-up, the second from the replacement made after the close.
  EXPECT_EQ(CountOf(network.Calls(), "create rewarded r0"), 2) << "its slot loads anew";
  // The dropped advert's events reach nothing.
  fake->Close();
  Deliver();
  EXPECT_EQ(states.size(), 3u);
}

TEST_F(AdmobAdvertiserTest, AnEventPostedBeforeItsUnitWasReleasedNeverReachesIt) {
  StartUp();
  auto fake = network.RewardedAds()[0];
  fake->FinishLoading();
  Deliver();
  ASSERT_TRUE(world.manager->ShowAD(0, Recording()));
  fake->Close();
  network.Flush();  // the task is queued for the next frame
  // Release comes between the posting of Close and the frame that runs it. The task then finds its
  // unit released, and the callback hears nothing, not even Close.
  advertiser->Release();
  world.game.Step();
  EXPECT_TRUE(states.empty());
  for (const auto& ad : network.RewardedAds()) EXPECT_TRUE(ad->Destroyed());
  for (const auto& ad : network.InterstitialAds()) EXPECT_TRUE(ad->Destroyed());
}

TEST_F(AdmobAdvertiserTest, FailuresAreReplacedLikeClosedAdverts) {
  StartUp();
  // A failed load: in error at once, replaced at the next pass.
  network.RewardedAds()[1]->FailLoading("no fill");
  Deliver();
  EXPECT_TRUE(world.log.Contains("admob rewarded failed to load: r1 err: no fill"));
  EXPECT_TRUE(advertiser->Units()[0][1]->HasError());
  // No further event is raised here; passing time alone brings the pass that swaps the failed
  // unit. r1 is then created twice, once at start-up and once now.
  world.game.StepSeconds(60.5);
  // The network keeps destroyed adverts in its list in order of creation, so index 1 is still the
  // first r1 and not its replacement.
  EXPECT_TRUE(network.RewardedAds()[1]->Destroyed());
  EXPECT_EQ(CountOf(network.Calls(), "create rewarded r1"), 2);

  // A rewarded advert that fails to show ends like a closed one, without a reward.
  auto fake = network.RewardedAds()[0];
  fake->FinishLoading();
  Deliver();
  ASSERT_TRUE(world.manager->ShowADByAdTicked(0, Recording()));
  fake->FailToShow("busy");
  Deliver();
  // Open was not raised, so Close stands alone, and the missing Given means no reward is paid.
  EXPECT_EQ(states, (std::vector<State>{State::Close}));
  EXPECT_TRUE(world.log.Contains("admob rewarded close by failed"));
  EXPECT_TRUE(fake->Destroyed());

  // An interstitial reports Given only when the player leaves through it.
  states.clear();
  // The states were cleared before this load, so the Loaded it reports through the earlier
  // callback becomes the first entry of the expected list.
  auto interstitial = network.InterstitialAds()[0];
  interstitial->FinishLoading();
  Deliver();
  ASSERT_TRUE(world.manager->ShowADByAdTicked(1, Recording()));
  interstitial->Open();
  interstitial->LeaveApplication();
  interstitial->Close();
  Deliver();
  // The kept callback of the advert before heard the interstitial load.
  EXPECT_EQ(states, (std::vector<State>{State::Loaded, State::Open, State::Given, State::Close}));
  EXPECT_TRUE(world.log.Contains("admob interstitial click"));
  EXPECT_TRUE(interstitial->Destroyed());
}

TEST_F(AdmobAdvertiserTest, EveryReleasedUnitsSdkAdvertIsDestroyed) {
  StartUp();
  // In each round the two live rewarded adverts fail and are replaced. Adverts destroyed in
  // earlier rounds are still listed and have to be skipped.
  for (int round = 0; round < 3; ++round) {
    for (const auto& ad : network.RewardedAds())
      if (!ad->Destroyed()) ad->FailLoading("no fill");
    Deliver();
    world.game.StepSeconds(60.5);
  }
  world.manager->Release();
  const Calls calls = network.Calls();
  const auto created = std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("create "); });
  const auto destroyed = std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("destroy "); });
  // Start-up creates r0, r1 and i0, and three rounds replace two rewarded adverts each: 3 + 6 = 9.
  // Release must destroy those still alive for the two counts to match.
  EXPECT_EQ(created, 3 + 3 * 2);
  EXPECT_EQ(destroyed, created);
}

TEST_F(AdmobAdvertiserTest, TheMediationTestScreenUsesTheAdvertisersRequest) {
  StartUp();
  advertiser->MediationTestSuite_init();
  EXPECT_EQ(CountOf(network.Calls(), "test suite"), 1);
}

}  // namespace
