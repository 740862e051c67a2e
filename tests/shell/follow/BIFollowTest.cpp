/*
 * Raises game events on the analytics listener and compares the resulting traces, name and JSON
 * text, character by character. The listener reaches its backend through AuthManager, where the
 * fixture installs a scripted auth that records traces and attribution tokens. Values such as
 * gold, star and level come from the player record, others from the event's arguments or from the
 * shared follow data, and the time comes from the game clock. The clock, the auth and the record
 * must therefore be set before an event is raised.
 */
#include "shell/follow/BIFollow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameFollow.h"
#include "platform/object/GameObject.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"
#include "shell/auth/AuthManager.h"
#include "shell/follow/TTTrackerFollow.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"
#include "tests/support/shell/ScriptedAuth.h"

namespace {

// In seconds, as the traces carry it. The clock takes milliseconds, hence the factor 1000 in the
// fixture.
constexpr std::int64_t kNow = 1767787200;

class BIFollowTest : public ::testing::Test {
 protected:
  BIFollowTest() {
    game.clock().SetUnixMillis(kNow * 1000);
    auto* manager = engine::GameObject::Create("Auth")->AddComponent<vh::AuthManager>();
    auto owned = std::make_unique<vhtest::ScriptedAuth>();
    // The manager takes ownership on the next line, so this plain pointer is kept to read the
    // recordings. It is valid only while the manager keeps this auth.
    auth = owned.get();
    manager->SetAuth(std::move(owned));
    // These three values reappear in the expected traces as gold 120, adTicket 4 and level 3.
    players.record().gold = 120;
    players.record().adTicket = 4;
    players.record().level = 3;
    movie.ResName = "movie";
    park.ResName = "park";
    // The traced scene name joins ResName and Level, which makes this scene "park2".
    park.Level = 2;
  }

  vhtest::TestGame game;
  vhtest::PlayerTestWorld players;
  vhtest::ScriptedAuth* auth = nullptr;
  vh::BIFollow follow;
  vh::SceneInfo movie, park;
};

TEST_F(BIFollowTest, EachEventSendsItsPropertiesInOrderWithTheTimeLast) {
  using vh::OperatorType;
  using vh::ResChangeLocation;
  // LeaveScene takes its playTime from this shared entry, not from an argument, so the 75 has to
  // be stored before the event is raised.
  players.follow().UserData()[vh::GameFollow::UserData_ScenePlayTime] = 75;
  // Each event is wrapped in a closure, so it runs inside the loop after the recordings are
  // cleared and not while the table is built.
  struct Case {
    std::function<void()> raise;
    const char* trace;
  };
  // The expected text fixes the order of the properties as well as their values, and that order
  // differs between events: BuyStaminaByGold has gold before star, BuyHintByGold has star before
  // gold. Reordering the properties in the listener breaks these cases.
  const std::vector<Case> cases = {
      {[&] { follow.OnBuyStaminaByGold(); }, R"(BuyStaminaByGold {"gold":120,"star":0,"time":1767787200})"},
      {[&] { follow.OnGetAdTicket(); }, R"(GetAdTicket {"adTicket":4,"star":0,"gold":120,"time":1767787200})"},
      {[&] { follow.OnOpenShop(); }, R"(EnterShop {"gold":120,"star":0,"time":1767787200})"},
      {[&] { follow.OnBuyHintByGold(); }, R"(BuyHintByGold {"star":0,"gold":120,"time":1767787200})"},
      {[&] { follow.OnSceneEnter(&park); }, R"(EnterScene {"sceneName":"park2","star":0,"time":1767787200})"},
      {[&] { follow.OnSceneLeave(&park); },
       R"(LeaveScene {"sceneName":"park2","star":0,"playTime":75,"time":1767787200})"},
      {[&] { follow.OnSceneMissionCompleted(&park); }, R"(SceneMissionFinish {"sceneName":"park2","star":0,"time":1767787200})"},
      {[&] { follow.OnSceneAllCompleted(&park); }, R"(SceneAllFinish {"sceneName":"park2","star":0,"time":1767787200})"},
      {[&] { follow.OnUseHint(&park); }, R"(UseHint {"sceneName":"park2","time":1767787200})"},
      {[&] { follow.OnWxShare(vh::SocialShareType::Session); }, R"(WxShareSession {"time":1767787200})"},
      {[&] { follow.OnWxShare(vh::SocialShareType::Timeline); }, R"(WxShareTimeline {"time":1767787200})"},
      {[&] { follow.OnWatchAd(vh::FollowWatchAdType::Hint, &park); },
       R"(WatchAd {"type":1,"sceneName":"park2","time":1767787200})"},
      // Without a scene the advert's scene is the empty string, not null.
      {[&] { follow.OnWatchAd(vh::FollowWatchAdType::InfiniteAdTicket, nullptr); },
       R"(WatchAd {"type":-1,"sceneName":"","time":1767787200})"},
      // The daily super gift has no scene: null.
      {[&] { follow.OnGoldChange({}, ResChangeLocation::SuperGift, OperatorType::Add, 200); },
       R"(GoldChange {"sceneName":null,"action":9,"result":1,"amount":200,"time":1767787200})"},
      {[&] { follow.OnGoldChange("", ResChangeLocation::ShopBuyHint, OperatorType::Dec, 30); },
       R"(GoldChange {"sceneName":"","action":7,"result":2,"amount":30,"time":1767787200})"},
      {[&] { follow.OnExpChange("park2", ResChangeLocation::GameScene, OperatorType::Add, 10); },
       R"(ExpChange {"sceneName":"park2","action":1,"result":1,"amount":10,"time":1767787200})"},
      {[&] { follow.OnAdNoReady(3); }, R"(AdNoReady {"type":3,"time":1767787200})"},
      // The level the record holds, whatever the event carries.
      {[&] { follow.OnLevelUp(99); }, R"(LevelUp {"level":3,"time":1767787200})"},
      {[&] { follow.OnPaymentStart("gold_1"); }, R"(PaymentStart {"prodId":"gold_1","time":1767787200})"},
      {[&] { follow.OnPaymentSuccess("gold_1"); }, R"(PaymentSuccess {"prodId":"gold_1","time":1767787200})"},
      {[&] { follow.OnMarkRepair("fence"); }, R"(MarkRepair {"markName":"fence","time":1767787200})"},
      {[&] { follow.OnMarkChangePattern("fence"); }, R"(MarkChangePattern {"markName":"fence","time":1767787200})"},
      {[&] { follow.OnTreeLevelUp(); }, R"(TreeLevelUp {"time":1767787200})"},
      {[&] { follow.OnSignIn(5, 2); }, R"(SignIn {"type":5,"ad":2,"time":1767787200})"},
      {[&] { follow.OnPlayerRename("Ann", "Bea"); }, R"(PlayerRename {"oldName":"Ann","newName":"Bea","time":1767787200})"},
      {[&] { follow.OnGetAchievementAward(12, 30); }, R"(GetAchievementAward {"achId":12,"achPoint":30,"time":1767787200})"},
      {[&] { follow.OnAvatarDress(15001, 15002); }, R"(AvatarDress {"itemId":15001,"oldItem":15002,"time":1767787200})"},
  };
  for (const Case& c : cases) {
    auth->traces.clear();
    c.raise();
    // Comparing the whole vector also proves that one event sends exactly one trace.
    EXPECT_EQ(auth->traces, std::vector<std::string>{c.trace});
  }
  // The table enters only park, which carries no attribution token, so the whole run must leave
  // the token list empty.
  EXPECT_TRUE(auth->adjustTokens.empty());
}

TEST_F(BIFollowTest, ASharedTypeOtherThanSessionOrTimelineAndTheQuietEventsSendNothing) {
  // The cast makes a share type that is neither Session nor Timeline. It must be dropped, not sent
  // under one of the two names.
  follow.OnWxShare(static_cast<vh::SocialShareType>(2));
  follow.OnGameStart();
  follow.OnOpeningWindow();
  follow.OnEnterSceneSelector();
  follow.OnUseAdTicket(1);
  follow.OnFindGhost("1");
  EXPECT_TRUE(auth->traces.empty());
}

TEST_F(BIFollowTest, EnteringMovieOrComicAlsoSendsItsAttributionTokenAfterTheEvent) {
  vh::SceneInfo comic;
  comic.ResName = "comic";
  follow.OnSceneEnter(&movie);
  // The token comes in addition to the EnterScene trace and does not replace it.
  ASSERT_EQ(auth->traces.size(), 1u);
  EXPECT_EQ(auth->adjustTokens, std::vector<std::string>{"m3kzpa"});
  follow.OnSceneEnter(&comic);
  follow.OnSceneEnter(&park);
  // Entering park adds a trace but no token, so three entries give three traces and two tokens.
  EXPECT_EQ(auth->adjustTokens, (std::vector<std::string>{"m3kzpa", "r4vybq"}));
  EXPECT_EQ(auth->traces.size(), 3u);
}

TEST_F(BIFollowTest, StarIs999ForAPlayerWithEverythingUnlocked) {
  // Set after the fixture filled the record. The flag alone lifts star from the 0 seen in the
  // other cases to 999.
  players.record().unlockAll = true;
  follow.OnOpenShop();
  EXPECT_EQ(auth->traces, std::vector<std::string>{R"(EnterShop {"gold":120,"star":999,"time":1767787200})"});
}

}  // namespace

namespace {

// This listener is called directly while the scripted auth is installed, so anything it sent
// through that auth would appear in one of the two lists.
TEST_F(BIFollowTest, TheAttributionTrackerListenerSendsNothing) {
  vh::TTTrackerFollow tracker;
  tracker.OnOpeningWindow();
  tracker.OnLevelUp(4);
  tracker.OnPaymentSuccess("gold_1");
  EXPECT_TRUE(auth->traces.empty());
  EXPECT_TRUE(auth->adjustTokens.empty());
}

}  // namespace
