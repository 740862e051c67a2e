/*
 * Checks the mainland advertiser, its ad unit and the custom event types at three levels. The
 * first test selects the advertiser through the manager, where its units stay unready but a ticket
 * still earns the reward. The second drives one unit by hand and records what reaches its listener
 * until Release cuts the link. The third calls the static custom event entry points, which find
 * their handlers through the current proxy instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "shell/ads/customevent/CustomEventError.h"
#include "shell/ads/customevent/iOSCustomEventProxy.h"
#include "shell/ads/mainland/ChuanShanJiaAdUnit.h"
#include "shell/ads/mainland/chuanshanjia.h"
#include "tests/shell/ads/AdsFixture.h"

namespace {

using adstest::AdsFixture;
using adstest::CallbackLog;
using adstest::ConfigXml;
using adstest::State;

TEST(ChuanShanJiaTest, SelectedOnAPhoneItNeverHasAnAdvertReadyButTheTicketPathWorks) {
  AdsFixture world;
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  auto* advertiser = world.Add<vh::ads::ChuanShanJia_Unity_CN::chuanshanjia>();
  world.SetConfig(ConfigXml({{"chuanshanjia"}}));
  // The hook holds this flag by reference and builds a new wait each time it is asked, so changing
  // the flag later switches the next showing to the ticket path without starting the manager
  // again.
  bool ticketFirst = false;
  (void)world.manager->InitialAd([&ticketFirst] { return vh::AdvertisementManager::WaitPlayAd(!ticketFirst); });
  ASSERT_EQ(world.manager->Advertiser(), advertiser);
  world.game.StepFrames(2);
  // There is a row for both ad types, but the interstitial row holds a null slot, so code that
  // walks the table must test a slot before using it.
  ASSERT_EQ(advertiser->Units().size(), 2u);
  EXPECT_EQ(advertiser->Units()[1][0], nullptr) << "no interstitial units";
  CallbackLog calls;
  EXPECT_FALSE(world.manager->ShowADByAdTicked(0, calls.Callback()));
  EXPECT_FALSE(world.manager->ShowADByAdTicked(1, calls.Callback()));
  // A refused showing is still reported to the follower with its ad type, in call order.
  EXPECT_EQ(world.follow->types, (std::vector<int>{0, 1}));
  world.game.StepSeconds(120.0);
  EXPECT_FALSE(world.manager->IsReady(0)) << "its units never load";
  ticketFirst = true;
  // With the flag set, the showing succeeds although no unit is ready, and one frame brings all
  // three states. The exact list below also shows that the two refused calls left nothing in the
  // same callback log.
  EXPECT_TRUE(world.manager->ShowADByAdTicked(0, calls.Callback()));
  world.game.Step();
  EXPECT_EQ(calls.states, (std::vector<State>{State::Open, State::Given, State::Close}));
}

// Hears what the mainland unit reports.
class UnitListener : public engine::Component, public vh::ads::IAdInteractionListener {
 public:
  void OnError(vh::ads::AdUnitBase*, int, const std::string&) override { heard.push_back("error"); }
  void OnAdLoad(vh::ads::AdUnitBase*) override { heard.push_back("load"); }
  // Leaves no entry, so a cached event would not show in the compared lists.
  void OnAdCached(vh::ads::AdUnitBase*) override {}
  void OnAdShow(vh::ads::AdUnitBase*) override { heard.push_back("show"); }
  void OnAdVideoBarClick(vh::ads::AdUnitBase*) override { heard.push_back("click"); }
  void OnAdClose(vh::ads::AdUnitBase*) override { heard.push_back("close"); }
  void OnVideoComplete(vh::ads::AdUnitBase*) override { heard.push_back("complete"); }
  void OnVideoError(vh::ads::AdUnitBase*) override { heard.push_back("video error"); }
  void OnDownloadActive(const std::string& app, vh::ads::AdUnitBase*) override { heard.push_back("active " + app); }
  void OnDownloadPaused(const std::string& app, vh::ads::AdUnitBase*) override { heard.push_back("paused " + app); }
  void OnDownloadFailed(const std::string& app, vh::ads::AdUnitBase*) override { heard.push_back("failed " + app); }
  void OnDownloadFinished(const std::string& app, vh::ads::AdUnitBase*) override { heard.push_back("finished " + app); }
  void OnInstalled(const std::string& app, vh::ads::AdUnitBase*) override { heard.push_back("installed " + app); }
  // Entries stand in order of arrival, which lets one comparison check both the events and their
  // sequence.
  std::vector<std::string> heard;
};

TEST(ChuanShanJiaTest, ItsUnitReportsAWatchedVideoAtCloseAndNothingOnceReleased) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<UnitListener>();
  auto unit = std::make_shared<vh::ads::ChuanShanJia_Unity_CN::AdUnit>();
  unit->Initial(listener, "user", "csj-1", 0, 1, {});
  EXPECT_TRUE(log.Contains("csj_unity initial success: csj-1 id: 1"));
  // A unit that is not ready refuses with false and a log line; the listener hears nothing of it,
  // as the list below starts with the later show.
  EXPECT_FALSE(unit->Show());
  EXPECT_TRUE(log.Contains("csj_unity show to failed: csj-1"));
  // Readiness is set by hand because this unit does not load by itself. A successful Show uses it
  // up, so another showing would need it set again.
  unit->SetIsReady(true);
  EXPECT_TRUE(unit->Show());
  EXPECT_FALSE(unit->IsReady());
  unit->OnAdShow();
  unit->OnVideoComplete();
  unit->OnAdClose();
  unit->OnAdClose();  // no second Given: the mark was cleared
  unit->OnDownloadFailed(10, 5, "f.apk", "App");
  // Two closes give two close entries but a single complete, which stands before the first close.
  // Of the four download arguments only the app name is passed on.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"show", "complete", "close", "close", "failed App"}));
  EXPECT_TRUE(log.Contains("csj_unity videoComplete: csj-1"));
  unit->Release();
  unit->OnAdShow();
  // The listener still exists, yet the count stays at five: Release has cut the unit off from it.
  EXPECT_EQ(listener->heard.size(), 5u);
  EXPECT_TRUE(log.Contains("csj_unity Release: csj-1"));
}

TEST(CustomEventTest, TheSharedOkRecordAndTheIosProxyRaisingOnlyWithAHandler) {
  namespace ce = vh::ads::GADCustomEvent;
  EXPECT_EQ(ce::CustomEventError::OK.ErrorCode(), 0);
  EXPECT_EQ(ce::CustomEventError::OK.Message(), "OK");
  EXPECT_EQ(ce::CustomEventError::Err_NoExist, 1001);
  EXPECT_EQ(ce::CustomEventError::Err_FailedtoLoad, 1002);

  ce::iOS::CustomEventProxy::OnGADCustomEventLoadAdCallback("none yet");  // no proxy: nothing
  ce::iOS::CustomEventProxy proxy;
  // Constructing a proxy is enough to register it as the instance that the static callbacks look
  // up.
  EXPECT_EQ(ce::iOS::CustomEventProxy::Instance(), &proxy);
  // A proxy without handlers must take the event quietly, just as the missing proxy did above.
  ce::iOS::CustomEventProxy::OnGADCustomEventShowAdCallback("no handler");
  std::vector<std::string> names;
  proxy.OnInitialAd += [&](const ce::AdEventArgs& args) { names.push_back("init:" + args.Name); };
  proxy.OnLoadAd += [&](const ce::AdEventArgs& args) { names.push_back("load:" + args.Name); };
  proxy.OnShowAd += [&](const ce::AdEventArgs& args) { names.push_back("show:" + args.Name); };
  // This callback takes no name, so its handler sees an empty Name and records "init:".
  ce::iOS::CustomEventProxy::OnGADCustomEventInitAdCallback();
  ce::iOS::CustomEventProxy::OnGADCustomEventLoadAdCallback("csj");
  ce::iOS::CustomEventProxy::OnGADCustomEventShowAdCallback("csj");
  EXPECT_EQ(names, (std::vector<std::string>{"init:", "load:csj", "show:csj"}));
}

}  // namespace
