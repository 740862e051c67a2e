/*
 * Tests the advertisement manager from choosing an advertiser to the end of an advert, mostly with
 * a scripted advertiser whose answers are set by the test. InitialAd reads the configuration and
 * keeps the hook, which later decides whether ShowADByAdTicked plays an advert or takes the ticket
 * path. A show mutes the sound and marks an advert as playing until Close, a refusal or the
 * time-out ends it. The tests raise advertiser events by hand through Report and move time with
 * the game loop, so the order of Report and Step calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "shell/ads/admob/admob.h"
#include "shell/ads/admob/admob_AdUnitManager.h"
#include "shell/ads/editor/EditorAdvertiser.h"
#include "shell/ads/mainland/chuanshanjia.h"
#include "shell/ads/mainland/chuanshanjia_cn.h"
#include "shell/ads/mainland/chuanshanjia_ios_cn.h"
#include "shell/ads/mainland/upltv.h"
#include "tests/shell/ads/AdsFixture.h"
#include "ui/sound/SoundGroup.h"

namespace {

using adstest::AdsFixture;
using adstest::CallbackLog;
using adstest::ConfigXml;
using adstest::Entry;
using adstest::ScriptedAdvertiser;
using adstest::State;

// Components are added in call order, which is also the order in which the manager asks them.
// Advertisers must be added before InitialAd to take part in the selection.
ScriptedAdvertiser* AddScripted(AdsFixture& world, const std::string& name, bool accept = true) {
  auto* advertiser = world.Add<ScriptedAdvertiser>();
  advertiser->name = name;
  advertiser->accept = accept;
  return advertiser;
}

TEST(AdvertiserSelectionTest, TheFirstAdvertiserInComponentOrderThatAcceptsIsSelected) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    bool firstAccepts;
    const char* selected;  // null: none
  };
  // An entry needs both to be enabled and to have an accepting advertiser. In the third case
  // "first" would accept, but its entry {"first", false} is disabled, so "second" is chosen.
  const Case cases[] = {
      {"both enabled, the first accepts", {{"first"}, {"second"}}, true, "first"},
      {"the first refuses", {{"first"}, {"second"}}, false, "second"},
      {"the first is disabled", {{"first", false}, {"second"}}, true, "second"},
      {"only the first configured, and refusing", {{"first"}}, false, nullptr},
      {"nothing enabled", {{"first", false}, {"second", false}}, true, nullptr},
  };
  for (const Case& c : cases) {
    AdsFixture world;
    auto* first = AddScripted(world, "first", c.firstAccepts);
    auto* second = AddScripted(world, "second");
    world.SetConfig(ConfigXml(c.entries));
    auto wait = world.manager->InitialAd(AdsFixture::Hook(true));
    // When nothing is selected, InitialAd returns null instead of a wait object, so the caller has
    // nothing to wait for.
    if (!c.selected) {
      EXPECT_EQ(wait, nullptr) << c.what;
      EXPECT_EQ(world.manager->Advertiser(), nullptr) << c.what;
      EXPECT_TRUE(world.log.Contains("There isn't Advertiser.")) << c.what;
      continue;
    }
    ASSERT_NE(wait, nullptr) << c.what;
    EXPECT_FALSE(wait->KeepWaiting()) << c.what << ": the selection has run, the login goes on at once";
    ASSERT_NE(world.manager->Advertiser(), nullptr) << c.what;
    EXPECT_EQ(world.manager->Advertiser()->AdName(), c.selected) << c.what;
    EXPECT_TRUE(world.log.Contains(std::string("AdSystem select: ") + c.selected)) << c.what;
    // Selection stops at the first advertiser that accepts, so Initial of the second one is not
    // called at all.
    if (std::string(c.selected) == "first") {
      EXPECT_EQ(second->initialCalls, 0) << c.what;
      EXPECT_EQ(first->userId, "Unknown") << c.what << ": the account id of a game without a bridge";
    }
  }
}

TEST(AdvertiserSelectionTest, EntriesForAnotherPlatformOrAreaAreNeverUsed) {
  // The third package differs from the usable "android" only in its capital letter, which shows
  // that the platform is compared with regard to case. The fixture runs as LinuxPlayer, where
  // "android" entries are the ones used by the other selection tests.
  for (const char* package : {R"(platform="ios" area="global")", R"(platform="android" area="cn")", R"(platform="Android" area="global")"}) {
    AdsFixture world;
    AddScripted(world, "net");
    world.SetConfig(std::string(R"(<R><Ad name="net"><PackageSetting )") + package + R"( enable="true"/></Ad></R>)");
    EXPECT_EQ(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr) << package;
    EXPECT_EQ(world.manager->Advertiser(), nullptr) << package;
  }
}

TEST(AdvertiserSelectionTest, TheOlderAdaptersRefuseAndOnLinuxTheEditorAdvertiserIsChosen) {
  AdsFixture world;
  world.Add<vh::ads::admob_AdUnitManager>();
  world.Add<vh::ads::admob>();
  world.Add<vh::ads::ChuanShanJia_Unity_CN::chuanshanjia>();
  world.Add<vh::ads::chuanshanjia_cn>();
  world.Add<vh::ads::chuanshanjia_ios_cn>();
  world.Add<vh::ads::upltv>();
  // Added last, the editor advertiser is reached only after the six before it have refused. The
  // admob unit manager is among them because the platform here is LinuxPlayer; on Android it
  // accepts.
  world.Add<vh::ads::EditorAdvertiser>();
  world.SetConfig(ConfigXml({{"admob"}, {"admob_old"}, {"chuanshanjia"}, {"chuanshanjia_old"}, {"upltv"}, {"editor"}}));
  ASSERT_NE(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr);
  ASSERT_NE(world.manager->Advertiser(), nullptr);
  EXPECT_EQ(world.manager->Advertiser()->AdName(), "editor");
}

TEST(AdvertiserSelectionTest, OnlyTheOlderAdaptersEnabledLeavesTheGameWithoutAnAdvertiser) {
  AdsFixture world;
  world.Add<vh::ads::admob>();
  world.Add<vh::ads::chuanshanjia_cn>();
  world.Add<vh::ads::chuanshanjia_ios_cn>();
  world.Add<vh::ads::upltv>();
  // Set after the fixture, whose constructor chooses LinuxPlayer. The older adapters thus have to
  // refuse on a phone platform too, not just on the desktop.
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  world.SetConfig(ConfigXml({{"admob_old"}, {"chuanshanjia_old"}, {"upltv"}}));
  EXPECT_EQ(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr);
  EXPECT_EQ(world.manager->Advertiser(), nullptr);
}

TEST(AdvertiserSelectionTest, ASecondInitialAdChangesNothingAndKeepsTheFirstHook) {
  AdsFixture world;
  auto* advertiser = AddScripted(world, "net");
  world.SetConfig(ConfigXml({{"net"}}));
  ASSERT_NE(world.manager->InitialAd(AdsFixture::Hook(false)), nullptr);
  // The two hooks differ on purpose. Had the second replaced the first, the show below would go to
  // the advertiser and showCalls would be 1 instead of 0.
  EXPECT_EQ(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr);
  EXPECT_EQ(advertiser->initialCalls, 1);
  CallbackLog calls;
  ASSERT_TRUE(world.manager->ShowADByAdTicked(0, calls.Callback()));
  world.game.Step();
  EXPECT_EQ(calls.states, (std::vector<State>{State::Open, State::Given, State::Close})) << "the first hook's ticket path";
  EXPECT_EQ(advertiser->showCalls, 0);
}

TEST(AdvertiserSelectionTest, AnUnreadableConfigurationSelectsNothingAndTheLoginGoesOn) {
  AdsFixture world;
  AddScripted(world, "net");
  // Both elements are left open, so parsing fails as a whole and the valid-looking "net" entry is
  // not used.
  world.SetConfig("<AdConfig><Ad name=\"net\">");
  EXPECT_EQ(world.manager->InitialAd(AdsFixture::Hook(true)), nullptr);
  EXPECT_TRUE(world.log.Contains("AdConfig is not readable XML: "));
  // Initialisation counts as done even though nothing was selected; otherwise a login waiting for
  // it would be held up by a broken configuration.
  EXPECT_TRUE(world.manager->AdInitialied());
}

// Selection is left to a call of Select, not done in the constructor, so a test can also look at
// the manager before it. Until then `advertiser` is null.
class ShowAdTest : public ::testing::Test {
 protected:
  void Select(bool playAd = true, const bool* waitOpen = nullptr) {
    advertiser = AddScripted(world, "net");
    world.SetConfig(ConfigXml({{"net"}}));
    ASSERT_NE(world.manager->InitialAd(AdsFixture::Hook(playAd, waitOpen)), nullptr);
  }

  AdsFixture world;
  ScriptedAdvertiser* advertiser = nullptr;
  CallbackLog calls;
};

TEST_F(ShowAdTest, ARequestIsRefusedWithoutAnAdvertiserWhilePlayingAndWhenNothingIsReady) {
  // Not selected.
  EXPECT_FALSE(world.manager->ShowAD(0, calls.Callback()));
  EXPECT_FALSE(world.manager->ShowADByAdTicked(0, calls.Callback()));
  // Without an advertiser the request is refused silently; the follow event is kept for a selected
  // advertiser that has nothing ready.
  EXPECT_TRUE(world.follow->types.empty());

  Select();
  // Not ready: the follow event names the ad type.
  advertiser->ready = false;
  EXPECT_FALSE(world.manager->ShowAD(1, calls.Callback()));
  EXPECT_FALSE(world.manager->ShowADByAdTicked(0, calls.Callback()));
  // One entry per refused request, in call order: type 1 from ShowAD, then type 0 from
  // ShowADByAdTicked.
  EXPECT_EQ(world.follow->types, (std::vector<int>{1, 0}));

  // Playing: refused without asking the advertiser and without a follow event.
  advertiser->ready = true;
  ASSERT_TRUE(world.manager->ShowAD(0, calls.Callback()));
  EXPECT_TRUE(world.sound->Mute());
  // The advertiser is ready again, so only the running advert can cause this refusal. showCalls
  // stays at 1 and the follow list at its two earlier entries.
  EXPECT_FALSE(world.manager->ShowAD(0, calls.Callback()));
  EXPECT_EQ(advertiser->showCalls, 1);
  EXPECT_EQ(world.follow->types.size(), 2u);
  advertiser->Report(State::Open);
  advertiser->Report(State::Given);
  advertiser->Report(State::Close);
  EXPECT_EQ(calls.states, (std::vector<State>{State::Open, State::Given, State::Close}));
  EXPECT_FALSE(world.sound->Mute());
  EXPECT_FALSE(world.manager->IsAdPlaying());
  EXPECT_TRUE(world.manager->ShowAD(0, calls.Callback())) << "after Close adverts can be shown again";
}

// The advertiser says it is ready but then declines the show itself. The manager has to undo the
// mute and the playing mark on its own, as no Close will come, and the callback hears nothing.
TEST_F(ShowAdTest, ARefusedShowEndsTheAdvertAtOnceWithTheSoundBack) {
  Select();
  advertiser->showAnswer = false;
  EXPECT_FALSE(world.manager->ShowAD(0, calls.Callback()));
  EXPECT_FALSE(world.sound->Mute());
  EXPECT_FALSE(world.manager->IsAdPlaying());
  EXPECT_TRUE(calls.states.empty());
}

TEST(TicketPathTest, ReportsOpenGivenCloseInOneFrameWithoutTouchingTheAdvert) {
  struct Case {
    const char* what;
    bool withWait;
    bool selected;
  };
  // The last case has no advertiser at all, which shows that tickets work without one.
  for (const Case c : {Case{"no wait", false, true}, Case{"a wait", true, true}, Case{"no wait, no advertiser", false, false}}) {
    AdsFixture local;
    bool waitOpen = c.withWait;
    if (c.selected) {
      // An advertiser that is not ready would cause a follow event if it were asked, so the empty
      // follow list at the end proves that it was passed over.
      AddScripted(local, "net")->ready = false;
      local.SetConfig(ConfigXml({{"net"}}));
    } else {
      // An empty configuration selects nothing, and InitialAd returns null, yet it still keeps the
      // hook that the ticket path needs.
      local.SetConfig(ConfigXml({}));
    }
    (void)local.manager->InitialAd(AdsFixture::Hook(false, c.withWait ? &waitOpen : nullptr));
    CallbackLog log;
    // Interstitials go through the hook too.
    ASSERT_TRUE(local.manager->ShowADByAdTicked(1, log.Callback())) << c.what;
    EXPECT_TRUE(log.states.empty()) << c.what << ": nothing within the call";
    // Without a wait the events arrive within these frames. With one, waitOpen is still true, so
    // three frames must pass with no state reported.
    local.game.StepFrames(3);
    if (c.withWait) {
      EXPECT_TRUE(log.states.empty()) << c.what << ": not before the wait ends";
      // Clearing the flag makes the hook's predicate true, and a single further frame then
      // delivers Open, Given and Close together.
      waitOpen = false;
      local.game.Step();
    }
    EXPECT_EQ(log.states, (std::vector<State>{State::Open, State::Given, State::Close})) << c.what;
    EXPECT_FALSE(local.sound->Mute()) << c.what;
    EXPECT_FALSE(local.manager->IsAdPlaying()) << c.what;
    EXPECT_TRUE(local.follow->types.empty()) << c.what << ": the advertiser is not asked";
  }
}

// The advert's mute and the player's mute are separate flags, and the UI group is silent while
// either is set. Close clears just the advert's flag, so the first round ends silent and the
// second, with the player's mute off, ends with sound.
TEST_F(ShowAdTest, ThePlayersOwnMuteStaysAfterAnAdvert) {
  Select();
  world.sound->SetGameMute(true);
  ASSERT_TRUE(world.manager->ShowAD(0, calls.Callback()));
  advertiser->Report(State::Close);
  EXPECT_FALSE(world.sound->Mute());
  EXPECT_TRUE(world.sound->GameMute());
  EXPECT_TRUE(world.sound->UI()->Mute()) << "the game stays silent";
  world.sound->SetGameMute(false);
  ASSERT_TRUE(world.manager->ShowAD(0, calls.Callback()));
  EXPECT_TRUE(world.sound->UI()->Mute());
  advertiser->Report(State::Close);
  EXPECT_FALSE(world.sound->UI()->Mute());
}

TEST_F(ShowAdTest, AnAdvertWithoutCloseEndsAfterTheTimeOutAndItsLateEventsAreDropped) {
  Select();
  // The advert starts at 0 and is due to end at 30 seconds. After 29 it still plays; two more make
  // 31, and the manager reports Close itself.
  world.manager->CloseTimeout = 30.0f;
  ASSERT_TRUE(world.manager->ShowAD(0, calls.Callback()));
  advertiser->Report(State::Open);
  world.game.StepSeconds(29.0);
  EXPECT_TRUE(world.manager->IsAdPlaying());
  world.game.StepSeconds(2.0);
  EXPECT_EQ(calls.states, (std::vector<State>{State::Open, State::Close}));
  EXPECT_FALSE(world.manager->IsAdPlaying());
  EXPECT_FALSE(world.sound->Mute());
  EXPECT_TRUE(world.log.Contains("Advert closed after the time-out"));
  // The network's late events of that advert reach no one; a renewed unit's Loaded still does.
  advertiser->Report(State::Given);
  advertiser->Report(State::Close);
  advertiser->Report(State::Loaded);
  // After the time-out Given and Close are dropped, so the caller gets no second Close and no late
  // reward, while Loaded still passes because it concerns the next advert.
  EXPECT_EQ(calls.states, (std::vector<State>{State::Open, State::Close, State::Loaded}));
  CallbackLog next;
  ASSERT_TRUE(world.manager->ShowAD(0, next.Callback()));
  // A time-out of the earlier advert never ends this one.
  advertiser->Report(State::Close);
  EXPECT_EQ(next.states, (std::vector<State>{State::Close}));
}

TEST_F(ShowAdTest, AnAdvertClosedInTimeIsNotClosedAgainByItsTimeOut) {
  Select();
  // The first advert would time out at 10 seconds but closes at 5, when the second starts. Six
  // more seconds make 11, past the first limit but short of the second one at 15, so the second
  // must still be playing.
  world.manager->CloseTimeout = 10.0f;
  ASSERT_TRUE(world.manager->ShowAD(0, calls.Callback()));
  world.game.StepSeconds(5.0);
  advertiser->Report(State::Close);
  ASSERT_TRUE(world.manager->ShowAD(0, calls.Callback()));
  world.game.StepSeconds(6.0);
  EXPECT_TRUE(world.manager->IsAdPlaying()) << "the first advert's time-out passed while the second plays";
  EXPECT_EQ(calls.states, (std::vector<State>{State::Close}));
}

TEST_F(ShowAdTest, ACallbackKeptAfterCloseNeverReachesADestroyedCaller) {
  Select();
  // The first round shows that a living caller does receive the late Loaded, so its absence in the
  // second round is due to the destroyed caller.
  for (bool destroyCaller : {false, true}) {
    // The callback holds a pointer to this log, which lives for one round only, so no event may be
    // reported through it once the round is over.
    CallbackLog log;
    engine::GameObject* caller = engine::GameObject::Create("Caller");
    ASSERT_TRUE(vh::AdvertisementManager::ShowAD(0, log.Callback(), caller));
    advertiser->Report(State::Close);
    if (destroyCaller) {
      // The frame after Destroy lets the removal take effect before the late event is raised.
      engine::Destroy(caller);
      world.game.Step();
    }
    advertiser->Report(State::Loaded);
    const std::vector<State> expected = destroyCaller ? std::vector<State>{State::Close} : std::vector<State>{State::Close, State::Loaded};
    EXPECT_EQ(log.states, expected);
    if (!destroyCaller) engine::Destroy(caller);
  }
}

TEST(TicketPathTest, NothingReachesACallerDestroyedBeforeTheTicketEventsCome) {
  AdsFixture tickets;
  tickets.SetConfig(ConfigXml({}));
  // The open wait holds the ticket events back long enough for the caller to be destroyed between
  // the request and their delivery.
  bool waitOpen = true;
  (void)tickets.manager->InitialAd(AdsFixture::Hook(false, &waitOpen));
  CallbackLog log;
  engine::GameObject* caller = engine::GameObject::Create("Caller");
  ASSERT_TRUE(vh::AdvertisementManager::ShowADByAdTicked(0, log.Callback(), caller));
  engine::Destroy(caller);
  tickets.game.Step();
  waitOpen = false;
  // One frame after the wait ends is enough for a living caller, so an empty log after two means
  // the events were dropped and not merely late.
  tickets.game.StepFrames(2);
  EXPECT_TRUE(log.states.empty());
}

}  // namespace
