/*
 * Drives game events through the players' event hub into an AchievementFollow and checks what
 * comes out: counters stored as strings in the player's achievement JSON, points in the player
 * record, a toast with an icon for each achievement just reached, and trigger names handed on to
 * receivers. The base fixture wires that chain over a small table set and starts with an empty
 * achievement object. A derived fixture loads 33 milestones, opens the achievement window and
 * clicks its rows to follow a claim from locked to taken. Toast and window contents depend on game
 * time, so the tests step the clock before looking at them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameFollow.h"
#include "platform/data/JsonData.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "core/config/TableManager.h"
#include "player/data/BagManager.h"
#include "scene/catalogue/SceneManager.h"
#include "selection/achievement/AchievementFollow.h"
#include "selection/achievement/AchievementIcon.h"
#include "selection/achievement/AchievementRegistration.h"
#include "selection/achievement/AchievementShowWindow.h"
#include "selection/achievement/AchievementWindow.h"
#include "selection/result/ThreeRewardSelectWindow.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/windows/WindowStack.h"

namespace {

using Json = nlohmann::ordered_json;

// The check name is the key of the counter in the achievement JSON, while the trigger is the event
// that raises it. Several templates may share a trigger and still count separately, as rows 2 and
// 3 below do.
Json Template(int id, const char* trigger, const char* check, int count, int points) {
  return {{"TemplateId", id}, {"Trigger", trigger}, {"CheckName", check}, {"CheckCount", count}, {"AwardPoint", points},
          {"Icon", "ach_mission"}, {"TitleId", 7311}, {"DescId", 7312}};
}

// The check names cover the forms a counter can take: the bare trigger, the trigger with a scene
// type, with a scene name, and with a scene plus an actor. Templates 4 and 6 have counts (9 and
// 99) that no test reaches, so their counters can be watched without points or a toast getting in
// the way.
Json AchievementTables(int milestones = 3) {
  Json tables = vhtest::SelectionWorld::DefaultTables();
  tables["Table"]["Achievement"] = {{"1", Template(1, "OnWatchAd", "OnWatchAd", 5, 10)},
                                    {"2", Template(2, "OnSceneMissionCompleted", "OnSceneMissionCompleted_Normal", 1, 5)},
                                    {"3", Template(3, "OnSceneMissionCompleted", "OnSceneMissionCompleted_classic_a", 1, 7)},
                                    {"4", Template(4, "OnOpeningWindow", "OnOpeningWindow", 9, 1)},
                                    {"5", Template(5, "Key_Special", "Key_Special", 1, 3)},
                                    {"6", Template(6, "OnActorFindout", "OnActorFindout_classic_a_lamp", 99, 1)}};
  Json icons = Json::object();
  // Milestone n needs 10 * n points, so milestone 2 needs 20 and milestone 33 needs 330. Only
  // milestone 2 points at package 99, which has to stay absent from the default tables for the
  // missing-package test to mean anything.
  for (int n = 1; n <= milestones; ++n)
    icons[std::to_string(n)] = {{"IconId", n}, {"ResName", "mile_gold"}, {"AchievementPoint", 10 * n}, {"PackageId", n == 2 ? 99 : 3}};
  tables["Table"]["Icon"] = icons;
  tables["Table"]["Barrage"] = Json::object();
  return tables;
}

// Hears every trigger the listener hands on.
class TriggerRecorder : public engine::Component, public vh::IFollowTrigger {
 public:
  // Kept in order of arrival with repeats, so a test can compare the whole sequence and notice an
  // extra trigger as well as a lost one.
  std::vector<std::string> names;
  void OnTrigger(const std::string& name) override { names.push_back(name); }
};

class AchievementTest : public ::testing::Test {
 protected:
  explicit AchievementTest(int milestones = 3) : world(AchievementTables(milestones)) {
    vh::RegisterAchievementComponents(engine::Registry::Default());
    // The counters live in this object. Starting from an empty one makes a missing key mean "never
    // written".
    world.players().player().SetAchievementData(std::make_unique<engine::JsonData>(engine::JsonData::NewObject()));
    follow->Initial();
    recorder = engine::GameObject::Create("Receiver")->AddComponent<TriggerRecorder>();
    // The recorder hears only what the achievement listener passes on; it is not registered with
    // the hub itself.
    follow->AppendFollowTrigger(recorder);
    hub().RegisterFollow(follow);
  }

  vh::GameFollow& hub() { return world.players().follow(); }
  vh::PlayerData& record() { return world.players().record(); }
  engine::JsonData& data() { return *world.players().player().AchievementData(); }
  std::string Counter(const std::string& name) {
    const engine::JsonData* value = data().Find(name);
    return value && value->IsString() ? value->GetString() : "<none>";
  }
  // Returns -1 when there is no toast, no window component or no grid, which keeps "no toast"
  // apart from a toast with 0 icons.
  int ToastIcons() {
    engine::GameObject* toast = follow->CurrentShowWindow();
    auto* window = toast ? toast->GetComponent<vh::AchievementShowWindow>() : nullptr;
    return window && window->Grid ? window->Grid->transform()->childCount() : -1;
  }
  void WatchAd() { hub().OnWatchAd(vh::FollowWatchAdType::Hint, nullptr); }

  vhtest::SelectionWorld world;
  // Declared after world, so the world already exists when the listener is constructed.
  std::shared_ptr<vh::AchievementFollow> follow = std::make_shared<vh::AchievementFollow>();
  TriggerRecorder* recorder = nullptr;
};

// Template 1 needs 5 adverts and gives 10 points. Four adverts must leave points and toast
// untouched.
TEST_F(AchievementTest, TheFifthAdvertBooksOnceWithItsPointsAndToast) {
  for (int i = 0; i < 4; ++i) WatchAd();
  EXPECT_EQ(Counter("OnWatchAd"), "4");
  EXPECT_EQ(record().achievementPoint, 0);
  EXPECT_EQ(follow->CurrentShowWindow(), nullptr);
  WatchAd();
  EXPECT_EQ(record().achievementPoint, 10);
  EXPECT_TRUE(world.players().player().IsAchievementFinished(1));
  world.game().StepFrames(1);
  EXPECT_EQ(ToastIcons(), 1);
  // The sixth advert shows that the counter keeps running past the threshold while the points stay
  // at 10.
  WatchAd();
  EXPECT_EQ(record().achievementPoint, 10) << "booked once";
  EXPECT_EQ(Counter("OnWatchAd"), "6");
}

TEST_F(AchievementTest, OnlyTemplateCountersAreWrittenAndEveryTriggerReachesTheReceivers) {
  const vh::SceneInfo* classic = vh::SceneManager::GetSingleton()->GetSceneInfo(4001).get();
  const vh::SceneInfo* special = vh::SceneManager::GetSingleton()->GetSceneInfo(4003).get();
  ASSERT_NE(classic, nullptr);
  // For this trigger the templates name only the Normal and classic_a counters. Completing the
  // special scene therefore matches neither and must leave no key behind.
  hub().OnSceneMissionCompleted(special);
  EXPECT_FALSE(data().ContainsKey("OnSceneMissionCompleted_special_a"));
  EXPECT_FALSE(data().ContainsKey("OnSceneMissionCompleted_Special"));
  hub().OnSceneAllCompleted(classic);
  EXPECT_FALSE(data().ContainsKey("OnSceneAllCompleted_classic_a"));
  hub().OnActorFindout(classic, "lamp");
  EXPECT_EQ(Counter("OnActorFindout_classic_a_lamp"), "1");
  EXPECT_FALSE(data().ContainsKey("OnActorFindout")) << "no template names the star count";
  hub().OnUseHint(classic);
  // Two of these names, OnSceneAllCompleted and OnUseHint, belong to no template at all. Receivers
  // still get them, because handing on does not depend on a counter being written.
  EXPECT_EQ(recorder->names, (std::vector<std::string>{"OnSceneMissionCompleted", "OnSceneAllCompleted", "OnActorFindout", "OnUseHint"}));
}

TEST_F(AchievementTest, TwoAchievementsOfOneTriggerShareOneToastThatClosesAfterItsIcons) {
  const vh::SceneInfo* classic = vh::SceneManager::GetSingleton()->GetSceneInfo(4001).get();
  // One completion raises both the Normal and the classic_a counter to 1, which reaches templates
  // 2 and 3 together: 5 + 7 = 12 points and two icons in one toast.
  hub().OnSceneMissionCompleted(classic);
  EXPECT_EQ(Counter("OnSceneMissionCompleted_Normal"), "1") << "the type's counter by the enumeration's name";
  EXPECT_EQ(record().achievementPoint, 12);
  world.game().StepFrames(1);
  EXPECT_EQ(ToastIcons(), 2);
  ASSERT_NE(follow->CurrentShowWindow(), nullptr);
  // Icons stay 2 s of game time and fade over the tween's 0.5 s; the next one-second check closes it.
  world.game().StepSeconds(2.3);
  // At 2.3 s the icons are past their 2 s stay but still inside the fade that ends at 2.5 s, so
  // both are present. The next step brings the total to 4.1 s, beyond the check that closes the
  // toast.
  EXPECT_EQ(ToastIcons(), 2);
  world.game().StepSeconds(1.8);
  EXPECT_EQ(follow->CurrentShowWindow(), nullptr);
  EXPECT_EQ(world.Window("AchievementShowWindow"), nullptr);
  for (int i = 0; i < 5; ++i) WatchAd();
  world.game().StepFrames(1);
  EXPECT_EQ(ToastIcons(), 1) << "a later achievement opens a new toast";
}

TEST_F(AchievementTest, RecordingClearsTheRootsHeldTextSoTheSaveSeesIt) {
  for (int i = 0; i < 4; ++i) WatchAd();
  (void)data().ToJson();
  // Serialising has left the root clean, so the dirty flag seen after the fifth advert can only
  // come from that advert. The finish record sits in a nested object; if a write there did not
  // reach the root, ToJson would go on returning the text held from before.
  ASSERT_FALSE(data().IsDirty());
  WatchAd();
  EXPECT_TRUE(data().IsDirty());
  EXPECT_NE(data().ToJson().find("\"AchievementPlayRecord\":{\"1\":1}"), std::string::npos) << data().ToJson();
}

TEST_F(AchievementTest, TheDailyCountGoesOncePerLocalDayUnderTheFixedDayKey) {
  // The counter and mark are the values expected after the step has run.
  struct Step {
    std::int64_t unixSeconds;
    int offsetSeconds;
    const char* counter;
    const char* mark;
  };
  // 2026-01-11 10:00 UTC; the same instant is the next local day at +15 h.
  const Step steps[] = {{1768125600, 0, "1", "20260111"},
                        {1768125600 + 3600, 0, "1", "20260111"},
                        {1768125600, 15 * 3600, "2", "20260112"},
                        {1768125600 + 86400, 0, "2", "20260112"},
                        {1768125600 + 86400 * 2, 0, "3", "20260113"}};
  // The clock is moved before each event. The second row is an hour later on the same day and adds
  // nothing. The third keeps the first instant but shifts it by 15 h to 01:00 on the 12th, so it
  // counts. The fourth is 10:00 UTC on the 12th, finds that day already marked and adds nothing.
  for (const Step& step : steps) {
    world.game().clock().SetUnixMillis(step.unixSeconds * 1000);
    world.game().clock().SetUtcOffset(step.offsetSeconds);
    hub().OnOpeningWindow();
    EXPECT_EQ(Counter("OnOpeningWindow"), step.counter) << step.unixSeconds << " " << step.offsetSeconds;
    EXPECT_EQ(Counter("OnOpeningWindow__byDay__"), step.mark);
  }
  // The clock still stands on 13 January, so this mark names the same day in another notation. The
  // count still rises from 3 to 4, since the mark has to match in the fixed yyyymmdd form.
  data().Set("OnOpeningWindow__byDay__", engine::JsonData("1/13/2026"));
  hub().OnOpeningWindow();
  EXPECT_EQ(Counter("OnOpeningWindow"), "4") << "a mark of another form is another day";
}

TEST_F(AchievementTest, FinishForcesAnAchievementOnceAndAnUnknownIdOnlyWarns) {
  follow->Finish(77);
  EXPECT_TRUE(world.log().Contains("no found achievement:77"));
  // Template 5 needs a count of 1, so forcing it writes the counter, books 3 points and raises its
  // trigger. The single recorded name at the end also shows that the unknown id 77 raised nothing.
  follow->Finish(5);
  EXPECT_EQ(Counter("Key_Special"), "1");
  EXPECT_EQ(record().achievementPoint, 3);
  follow->Finish(5);
  EXPECT_EQ(record().achievementPoint, 3);
  EXPECT_EQ(recorder->names, (std::vector<std::string>{"Key_Special"})) << "a reached one raises nothing";
}

TEST_F(AchievementTest, ACounterThatIsNotANumberEndsItsOwnCheckOnly) {
  // "many" breaks the check of template 2, while "0" lets template 3 reach its count of 1 with the
  // same event. The total must be 7, not 12, and the trigger is still handed on once.
  data().Set("OnSceneMissionCompleted_Normal", engine::JsonData("many"));
  data().Set("OnSceneMissionCompleted_classic_a", engine::JsonData("0"));
  const vh::SceneInfo* classic = vh::SceneManager::GetSingleton()->GetSceneInfo(4001).get();
  hub().OnSceneMissionCompleted(classic);
  EXPECT_EQ(Counter("OnSceneMissionCompleted_Normal"), "many") << "not overwritten";
  EXPECT_TRUE(world.log().Contains("Achievement counter OnSceneMissionCompleted_Normal is not a decimal number."));
  EXPECT_EQ(record().achievementPoint, 7) << "the other template still books";
  EXPECT_EQ(recorder->names, (std::vector<std::string>{"OnSceneMissionCompleted"}));
}

class MilestoneTest : public AchievementTest {
 protected:
  // 33 is one more than the 32 claim flags, the smallest number at which two milestones share one.
  MilestoneTest() : AchievementTest(33) {}
  // The milestone row of an opened achievement window (which sets every row's data).
  vh::AchievementIcon* Icon(int n) {
    // Each call opens another window, whose rows are filled from the record as it is then, so set
    // the points before calling. Rows count from 1, and null means the window, its component or
    // the row is absent.
    engine::GameObject* window = world.active()->CreateWindow("AchievementWindow", "achievement", vh::WindowParams{});
    auto* list = window ? window->GetComponent<vh::AchievementWindow>() : nullptr;
    if (!list || list->IconGrid->transform()->childCount() < n) return nullptr;
    return list->IconGrid->transform()->GetChild(n - 1)->gameObject()->GetComponent<vh::AchievementIcon>();
  }
  static int ButtonTextId(vh::AchievementIcon* icon) { return icon->ButtonText->TextId(); }
};

TEST_F(MilestoneTest, MoreThanThirtyTwoRowsWarnOnceAtLoad) {
  // One warning for the whole table, not one for each row above the limit.
  EXPECT_EQ(world.log().Count("Achievement milestones above 32 share the claim flag of an earlier one: 33 rows"), 1);
}

TEST_F(MilestoneTest, AMilestoneIsLockedReadyOrClaimedAndTheClaimIsSetBeforeTheAward) {
  // 15 points lie between milestone 1 (10) and milestone 2 (20), so one record gives a ready row
  // and a locked one.
  record().achievementPoint = 15;
  vh::AchievementIcon* locked = Icon(2);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->LockImage->activeSelf());
  EXPECT_EQ(locked->Count->text(), "20");
  EXPECT_FALSE(locked->ButtonText->gameObject()->activeSelf());

  vh::AchievementIcon* ready = Icon(1);
  EXPECT_FALSE(ready->LockImage->activeSelf());
  EXPECT_EQ(ButtonTextId(ready), 1225);
  ready->Button_Click();
  world.game().StepFrames(1);
  engine::GameObject* choice = world.Window("ThreeRewardSelectWindow");
  ASSERT_NE(choice, nullptr);
  EXPECT_FALSE(record().GetAchievementStatus(1)) << "nothing is claimed before the choice is taken";
  // Closes the choice without picking. The row has to stay claimable, which the second click below
  // relies on to open the choice again.
  engine::Destroy(choice);
  world.game().StepFrames(2);
  EXPECT_FALSE(record().GetAchievementStatus(1)) << "closing the choice leaves it unclaimed";

  ready->Button_Click();
  world.game().StepFrames(1);
  choice = world.Window("ThreeRewardSelectWindow");
  ASSERT_NE(choice, nullptr);
  // Taking an entry is what sets the claim flag. The same row, without reopening the window, then
  // changes its button from text 1225 to 1217.
  choice->GetComponent<vh::ThreeRewardSelectWindow>()->OnAwardButtonClick("1");
  EXPECT_TRUE(record().GetAchievementStatus(1));
  EXPECT_EQ(ButtonTextId(ready), 1217);
  EXPECT_EQ(world.players().bag().GetItemCount(40001), 2) << "the package's first entry";
  EXPECT_TRUE(record().GetAchievementStatus(33)) << "milestone 33 shares bit 0 with milestone 1";
  // 400 points are above the 330 that milestone 33 needs, so its row is not locked for lack of
  // points. The claimed text comes from the flag it shares with milestone 1.
  record().achievementPoint = 400;
  vh::AchievementIcon* last = Icon(33);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(ButtonTextId(last), 1217) << "shown claimed as well";
}

TEST_F(MilestoneTest, APackageWithoutAListMakesTheClaimDoNothing) {
  // Well above the 20 points milestone 2 needs, so the missing package is the only thing left to
  // stop the claim.
  record().achievementPoint = 100;
  vh::AchievementIcon* icon = Icon(2);  // package 99 does not exist
  ASSERT_NE(icon, nullptr);
  icon->Button_Click();
  EXPECT_EQ(world.Window("ThreeRewardSelectWindow"), nullptr);
  EXPECT_TRUE(world.log().Contains("Achievement milestone 2 has no award in package 99"));
  EXPECT_FALSE(record().GetAchievementStatus(2));
}

}  // namespace
