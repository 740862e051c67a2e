/*
 * Opens the windows that end a scene or hand out an award, and checks what they book on the
 * player's record and where their buttons lead. Results reach a window as an ordered parameter
 * list, and some windows also take an action to run on a tap. Most tests go through a table of
 * cases and build a new SelectionWorld for each, because the expected gold, experience and stamina
 * are totals that start from zero. The store bridge is the exception: it is installed globally and
 * must be removed after each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/object/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneData.h"
#include "player/pay/IStoreBridge.h"
#include "selection/result/Circle2AwardWindow.h"
#include "selection/result/EndWindows.h"
#include "selection/result/MoonAwardWindow.h"
#include "selection/result/ThreeRewardSelectWindow.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::SelectionWorld;

// Adds four scenes to the default tables. The two of Type 0 differ in the number of moon
// thresholds, five against three. The two of Type 1 differ in the second stamina entry, 3 against
// 0. Together they reach the ends of both lists and the case of an award of nothing.
nlohmann::ordered_json ResultTables() {
  nlohmann::ordered_json tables = SelectionWorld::DefaultTables();
  auto& scenes = tables["Scene"]["Scene"];
  scenes["6001"] = {{"SceneId", 6001}, {"ResName", "meadow_r"}, {"Type", 0}, {"Enable", 1}, {"TotalStar", "10"},
                    {"BaseAward", 5}, {"ExpAward", 2}, {"MoonLevel", "1,3,5,7,10"}};
  scenes["6002"] = {{"SceneId", 6002}, {"ResName", "short_r"}, {"Type", 0}, {"Enable", 1}, {"TotalStar", "10"},
                    {"BaseAward", 5}, {"ExpAward", 2}, {"MoonLevel", "1,3,5"}};
  scenes["6003"] = {{"SceneId", 6003}, {"ResName", "special_r"}, {"Type", 1}, {"Enable", 1}, {"TotalStar", "3"},
                    {"BaseAward", 10}, {"ExpAward", 4}, {"StaminaAward", "0,3,5"}, {"LimitedTime", 60}};
  scenes["6004"] = {{"SceneId", 6004}, {"ResName", "special_z"}, {"Type", 1}, {"Enable", 1}, {"TotalStar", "3"},
                    {"BaseAward", 10}, {"ExpAward", 4}, {"StaminaAward", "0,0,5"}, {"LimitedTime", 60}};
  return tables;
}

// Looks at the whole chain of parents, so an object under an inactive panel counts as hidden. A
// path that doesn't exist gives false too.
bool Shown(engine::GameObject* window, const std::string& path) {
  engine::GameObject* object = SelectionWorld::Child(window, path);
  return object && object->activeInHierarchy();
}

std::string TextAt(engine::GameObject* window, const std::string& path) {
  engine::GameObject* object = SelectionWorld::Child(window, path);
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string("<none>");
}

// The order of the parameters is fixed: the found value twice, the moon level, then the scene's
// data. A negative extra adds no fifth parameter at all, whereas 0 would be passed on.
engine::GameObject* OpenMoonResult(SelectionWorld& world, const std::string& scene, int found, int level, int extra = -1) {
  vh::SceneData* data = world.players().record().GetOrNewScene(scene);
  vh::WindowParams params{found, found, level, data};
  if (extra >= 0) params.emplace_back(extra);
  return world.active()->CreateWindow(vh::MoonAwardWindow::kWindowName, vh::MoonAwardWindow::kUIGroup, params);
}

TEST(MoonResultTest, TheClassicLayoutBooksItsGoldAndExperienceOnceWhenItOpens) {
  struct Case {
    const char* name;
    const char* scene;
    int found;
    int level;
    bool doubleGold;
    int extra;
    std::uint32_t gold;
    std::uint32_t exp;
    const char* nextMoon;  // null: the star tips are hidden
  };
  // Gold is the stars found times BaseAward, experience the stars times ExpAward: 4 * 5 = 20 and 4
  // * 2 = 8. The double-gold right raises only the gold, to 40, and the coins are added on top, 20
  // + 7 = 27. The next moon is the threshold after the reached level: level 2 of 1,3,5,7,10 points
  // to 5, and at the last threshold there is none.
  const Case cases[] = {
      {"4 found, moon 2", "meadow_r", 4, 2, false, -1, 20, 8, "5"},
      {"with the double-gold right", "meadow_r", 4, 2, true, -1, 40, 8, "5"},
      {"with 7 coins of the coin game", "meadow_r", 4, 2, false, 7, 27, 8, "5"},
      {"all five moons", "meadow_r", 10, 5, false, -1, 50, 20, nullptr},
      {"three thresholds only, moon 3", "short_r", 6, 3, false, -1, 30, 12, nullptr},
  };
  for (const Case& c : cases) {
    SelectionWorld world(ResultTables());
    vh::PlayerData& record = world.players().record();
    record.doubleGold = c.doubleGold;
    engine::GameObject* window = OpenMoonResult(world, c.scene, c.found, c.level, c.extra);
    ASSERT_NE(window, nullptr) << c.name;
    EXPECT_EQ(record.gold, c.gold) << c.name;
    EXPECT_EQ(record.exp, c.exp) << c.name;
    EXPECT_EQ(TextAt(window, "Panel/Gold/Value"), std::to_string(c.gold)) << c.name;
    EXPECT_EQ(TextAt(window, "Panel/Exp/Value"), std::to_string(c.exp)) << c.name;
    EXPECT_EQ(Shown(window, "Panel/StarTips"), c.nextMoon != nullptr) << c.name;
    if (c.nextMoon) {
      EXPECT_EQ(window->GetComponent<vh::MoonAwardWindow>()->StarTipsText->Params(), std::vector<std::string>{c.nextMoon}) << c.name;
    }
    // Gold booked again by a later frame would show up after this second.
    world.game().StepSeconds(1.0);
    EXPECT_EQ(record.gold, c.gold) << c.name << ": booked once";
  }
}

TEST(MoonResultTest, TheSpecialLayoutGivesTheStaminaOfItsMoonLevelAndNothingOutsideTheList) {
  struct Case {
    const char* name;
    const char* scene;
    int level;
    float stamina;
    bool expShown;
    const char* expText;
  };
  // The level counts from one, so level 2 takes the second entry, 3 in "0,3,5". Level 0 lies
  // before the list and level 4 past its end; both give no stamina and, like an entry of 0, hide
  // the row.
  const Case cases[] = {
      {"moon 2 of 0,3,5", "special_r", 2, 3.0f, true, "+3"},
      {"moon 2 of 0,0,5", "special_z", 2, 0.0f, false, nullptr},
      {"moon 0: no entry", "special_r", 0, 0.0f, false, nullptr},
      {"moon 4 past the list", "special_r", 4, 0.0f, false, nullptr},
  };
  for (const Case& c : cases) {
    SelectionWorld world(ResultTables());
    // In this layout the found value is a time: 45 is shown as "45s".
    engine::GameObject* window = OpenMoonResult(world, c.scene, 45, c.level);
    ASSERT_NE(window, nullptr) << c.name;
    EXPECT_FLOAT_EQ(world.players().record().stamina, c.stamina) << c.name;
    EXPECT_EQ(Shown(window, "Panel/Exp"), c.expShown) << c.name;
    if (c.expText) {
      EXPECT_EQ(TextAt(window, "Panel/Exp/Value"), c.expText) << c.name;
    }
    EXPECT_EQ(TextAt(window, "Panel/Time/Value"), "45s") << c.name;
    // Gold here is the moon level times BaseAward, so level 4 still earns 4 * 10 = 40 although it
    // has no stamina entry.
    EXPECT_EQ(world.players().record().gold, static_cast<std::uint32_t>(c.level * 10)) << c.name;
  }
}

TEST(MoonResultTest, DoubleGoldIsTakenOnceAndEndsOnTheSelector) {
  for (auto script : {vhtest::FakeAdvertiser::Script::Given, vhtest::FakeAdvertiser::Script::Refuse}) {
    SelectionWorld world(ResultTables());
    world.adverts().script = script;
    // The Ref turns false once the window is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> window(OpenMoonResult(world, "meadow_r", 4, 2));
    auto* result = window->GetComponent<vh::MoonAwardWindow>();
    engine::PointerEventData tap;
    // Three clicks in a row with no frame between them. When the advert is given, the first click
    // uses up the offer and the other two are ignored; when it is refused, each click asks again.
    for (int i = 0; i < 3; ++i) result->DoubleGold_Click(tap);
    const bool given = script == vhtest::FakeAdvertiser::Script::Given;
    EXPECT_EQ(world.players().record().gold, given ? 40u : 20u);
    EXPECT_EQ(world.adverts().requests.size(), given ? 1u : 3u) << "a refusal leaves the offer open";
    if (given) {
      ASSERT_NE(world.Window("GoldAwardWindow"), nullptr);
      // The award window shows the 20 that were added, not the new total of 40.
      EXPECT_EQ(TextAt(world.Window("GoldAwardWindow"), "Panel/Gold"), "20");
      world.game().StepSeconds(2.2);
      EXPECT_EQ(world.Window("GoldAwardWindow"), nullptr);
      EXPECT_FALSE(window);
    } else {
      EXPECT_NE(world.Window("MsgBox"), nullptr);
      EXPECT_TRUE(window);
    }
  }
}

TEST(MasterResultTest, TheBarFillsFromTheOldTotalAndThePercentIsWhole) {
  SelectionWorld world(ResultTables());
  // The action shares ownership of the counter, so the count stays valid for as long as the window
  // or the test holds a copy.
  auto adverts = std::make_shared<int>(0);
  engine::Ref<engine::GameObject> window(world.active()->CreateWindow(
      vh::Circle2AwardWindow::kWindowName, "scenespritelist", {50, 350, 30, vh::Action([adverts] { ++*adverts; })}));
  ASSERT_TRUE(window);
  EXPECT_EQ(TextAt(window.get(), "Panel/Gold/Value"), "+30");
  EXPECT_EQ(TextAt(window.get(), "Panel/Points/Value"), "50");
  // Before any time passes the window still shows the old total, 50; this lets the bar run to its
  // end. The share is (350 - 300) / (600 - 300) = 16.7 percent, which is rounded to 17 and not cut
  // to 16.
  world.game().StepSeconds(1.3);
  // Thresholds 100, 300, 600: 350 fills a sixth of the third icon.
  EXPECT_EQ(TextAt(window.get(), "Panel/Percent"), "17%");
  world.Tap(window.get(), "Panel/Double");
  world.game().StepFrames(2);
  EXPECT_EQ(*adverts, 1);
  EXPECT_FALSE(window);
}

TEST(ThreeRewardTest, EachChoiceBooksItsMultipleOnceAfterTheCallbackRan) {
  enum class Advert { Given, Refuse, Infinite };
  struct Case {
    const char* name;
    std::vector<std::string> taps;
    Advert advert;
    std::uint32_t gold;
    int callbacks;
    std::size_t requests;
  };
  // The tapped name is the multiple of the 50 on offer: "3" books 3 * 50 = 150 and needs an
  // advert, unless the infinite ticket stands in for it. After "3" a further "1" books nothing
  // more. A refusal books nothing and runs no callback, and neither does closing without a choice.
  const Case cases[] = {
      {"plain", {"1"}, Advert::Given, 50, 1, 0},
      {"advert given", {"3"}, Advert::Given, 150, 1, 1},
      {"advert refused", {"3"}, Advert::Refuse, 0, 0, 1},
      {"infinite ticket", {"3"}, Advert::Infinite, 150, 1, 0},
      {"3 then 1", {"3", "1"}, Advert::Given, 150, 1, 1},
      {"closed", {}, Advert::Given, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SelectionWorld world(ResultTables());
    vh::PlayerData& record = world.players().record();
    record.infiniteAdTicket = c.advert == Advert::Infinite;
    world.adverts().script = c.advert == Advert::Refuse ? vhtest::FakeAdvertiser::Script::Refuse : vhtest::FakeAdvertiser::Script::Given;
    auto calls = std::make_shared<int>(0);
    // Starts at a value other than the expected 0, so the check can't pass unless the callback
    // wrote to it.
    auto goldAtCallback = std::make_shared<std::uint32_t>(999);
    engine::Ref<engine::GameObject> window(world.active()->CreateWindow(
        vh::ThreeRewardSelectWindow::kWindowName, vh::ThreeRewardSelectWindow::kUIGroup,
        {10000001, 50, vh::Action([calls, goldAtCallback, &record] {
           ++*calls;
           *goldAtCallback = record.gold;
         }),
         true, 1219}));
    ASSERT_TRUE(window) << c.name;
    auto* choice = window->GetComponent<vh::ThreeRewardSelectWindow>();
    // The first tap may destroy the window and choice with it, so the Ref is asked before each
    // call.
    for (const std::string& tap : c.taps)
      if (window) choice->OnAwardButtonClick(tap);
    if (c.taps.empty()) choice->OnClose();
    world.game().StepFrames(3);
    EXPECT_EQ(record.gold, c.gold) << c.name;
    EXPECT_EQ(*calls, c.callbacks) << c.name;
    if (c.callbacks) {
      EXPECT_EQ(*goldAtCallback, 0u) << c.name << ": the callback runs before the package is booked";
    }
    EXPECT_EQ(world.adverts().requests.size(), c.requests) << c.name;
    // Only a refused advert keeps the window open for another choice; booking and closing both
    // remove it.
    EXPECT_EQ(static_cast<bool>(window), c.advert == Advert::Refuse) << c.name;
  }
}

}  // namespace

namespace {

// An account bridge whose sharing the test scripts; the rest of it is never asked here.
class SharingBridge final : public vh::IStoreBridge {
 public:
  bool succeeds = true;
  std::vector<std::pair<std::string, vh::SocialShareType>> shared;

  void Buy(const std::string&, vh::PaySuccessFunc, vh::AuthFailFunc) override {}
  void CheckRestore(vh::RestoreSuccessFunc, vh::AuthFailFunc, const std::string&) override {}
  std::vector<vh::PayProductInfo>& GetProductInfoList() override { return mProducts; }
  void SharePic(const std::string& picPath, vh::SocialShareType type, vh::ShareSuccessFunc success,
                vh::AuthFailFunc fail) override {
    // Recorded before the outcome is decided, so a refused share is listed as well. The callback
    // runs inside this call, so the result is there as soon as the tap returns.
    shared.emplace_back(picPath, type);
    if (succeeds) success();
    else fail(vh::AuthError(vh::kPictureFailedCode, 0, "no picture"));
  }
  bool LoginAvailable(const std::string&) override { return false; }
  std::string GetLoginType() override { return "Guest"; }

 private:
  // GetProductInfoList hands out a reference, so the empty list must be a member and not a local.
  std::vector<vh::PayProductInfo> mProducts;
};

// Records the share events sent to the player's followers. The tests use it to see that a refused
// share, or one without a bridge, raises no event.
class ShareFollow : public vh::FollowBase {
 public:
  std::vector<vh::SocialShareType> shares;
  void OnWxShare(vh::SocialShareType type) override { shares.push_back(type); }
};

// Gives 0 when no message box is open, which is why a message of 0 in the cases below means that
// nothing was reported.
int MsgBoxText(const vhtest::SelectionWorld& world) {
  engine::GameObject* box = world.Window("MsgBox");
  auto* msg = box ? box->GetComponent<vh::MsgBox>() : nullptr;
  return msg && msg->MsgText ? msg->MsgText->TextId() : 0;
}

TEST(HappyEndTest, TheShareGoesToTheTimelineAndAFailureOrNoBridgeSaysSo) {
  struct Case {
    const char* name;
    bool bridge;
    bool succeeds;
    int shares;
    int message;
  };
  const Case cases[] = {{"shared", true, true, 1, 0}, {"refused", true, false, 0, 6910}, {"no bridge", false, false, 0, 6910}};
  for (const Case& c : cases) {
    vhtest::SelectionWorld world;
    SharingBridge bridge;
    bridge.succeeds = c.succeeds;
    // The provider is given a pointer to a local of this loop pass, so the Uninstall at the end of
    // the pass has to come before the bridge goes out of scope. It also makes sure that the "no
    // bridge" case finds none.
    if (c.bridge) vh::ServiceProvider<vh::IStoreBridge>::Install([&bridge]() -> vh::IStoreBridge* { return &bridge; });
    auto follow = std::make_shared<ShareFollow>();
    world.players().follow().RegisterFollow(follow);
    engine::GameObject* window = world.active()->CreateWindow("BehappyEndWindow", "end", {vh::Action([] {})});
    ASSERT_NE(window, nullptr) << c.name;
    world.game().StepFrames(2);  // laid out
    auto* happy = window->GetComponent<vh::BehappyEndWindow>();
    world.Tap(happy->WxShare.get());
    EXPECT_EQ(static_cast<int>(follow->shares.size()), c.shares) << c.name;
    for (vh::SocialShareType type : follow->shares) EXPECT_EQ(type, vh::SocialShareType::Timeline);
    EXPECT_EQ(MsgBoxText(world), c.message) << c.name;
    if (c.bridge) {
      // Holds for the refused case too: the bridge was asked once, and only its answer differed.
      ASSERT_EQ(bridge.shared.size(), 1u) << c.name;
      // Only the end of the path is compared, so the folder in front of it doesn't matter.
      EXPECT_TRUE(bridge.shared.front().first.ends_with("/behappy_share.png"));
      EXPECT_EQ(bridge.shared.front().second, vh::SocialShareType::Timeline);
    }
    EXPECT_NE(world.Window("BehappyEndWindow"), nullptr) << "sharing keeps the window";
    vh::ServiceProvider<vh::IStoreBridge>::Uninstall();
  }
}

TEST(HappyEndTest, TheBackgroundAndTheBackKeyRunTheBackActionAndClose) {
  // Each way gets its own world, because the window is gone after the first.
  for (bool backKey : {false, true}) {
    vhtest::SelectionWorld world;
    int backs = 0;
    engine::GameObject* window = world.active()->CreateWindow("BehappyEndWindow", "end", {vh::Action([&backs] { ++backs; })});
    ASSERT_NE(window, nullptr);
    world.game().StepFrames(2);
    if (backKey) {
      world.BackKey();
    } else {
      world.Tap(window->GetComponent<vh::BehappyEndWindow>()->Background.get());
    }
    world.game().StepFrames(2);
    // Exactly one run: closing the window must not trigger the action a second time.
    EXPECT_EQ(backs, 1) << backKey;
    EXPECT_EQ(world.Window("BehappyEndWindow"), nullptr) << backKey;
  }
}

TEST(MiniResultTest, TheAdvertButtonHandsOverTheExitLeavesForTheSelectorTheBackKeyOnlyCloses) {
  struct Case {
    const char* name;
    int way;  // 0 advert, 1 exit, 2 back key
    int adverts;
    bool switching;
  };
  // All three ways close the window, so the advert count and the switch to the selector are what
  // tell them apart. The back key causes neither.
  const Case cases[] = {{"advert", 0, 1, false}, {"exit", 1, 0, true}, {"back key", 2, 0, false}};
  for (const Case& c : cases) {
    vhtest::SelectionWorld world;
    int adverts = 0;
    engine::GameObject* window =
        world.active()->CreateWindow("MiniAwardWindow", "scenespritelist", {vh::Action([&adverts] { ++adverts; })});
    ASSERT_NE(window, nullptr) << c.name;
    world.game().StepFrames(2);
    auto* mini = window->GetComponent<vh::MiniAwardWindow>();
    if (c.way == 0) world.Tap(mini->AdButton.get());
    if (c.way == 1) world.Tap(mini->ExitButton.get());
    if (c.way == 2) world.BackKey();
    // Gives the window time to go before it is looked up by name.
    world.game().StepFrames(2);
    EXPECT_EQ(adverts, c.adverts) << c.name;
    EXPECT_EQ(world.Window("MiniAwardWindow"), nullptr) << c.name;
    EXPECT_EQ(world.selectorSwitches(), c.switching ? 1 : 0) << c.name;
  }
}

}  // namespace
