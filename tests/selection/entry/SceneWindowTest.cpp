/*
 * Drives SceneWindow through its start rules, its advert lock, its lock pictures and its list of
 * levels. Each test prepares a player record, opens the window for a scene id, steps the world and
 * then reads the window's children, the stamina and the recorded switches. What the window shows
 * at opening comes from the record as it stands at that moment, so locks and stored rows are set
 * first. The stored row lives in PlayerPrefs under the scene name and not in the world, so the
 * tests that use it delete the key themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneData.h"
#include "selection/entry/SceneWindow.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/views/GridChildOnCenter.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::SelectionWorld;

engine::GameObject* OpenSceneWindow(SelectionWorld& world, int sceneId) {
  return world.active()->CreateWindow(vh::SceneWindow::kWindowName, vh::SceneWindow::kUIGroup, {sceneId, vh::Action()});
}

// Marks key0 up to key(keys - 1) as found, so 5 sets key0 to key4. Other keys keep their state.
void FindAll(vh::SceneData& data, int keys) {
  for (int i = 0; i < keys; ++i) data.GetKey("key" + std::to_string(i)).beFound = true;
}

// Asks for activeInHierarchy, so a child under a hidden parent node counts as hidden even if its
// own flag is on. A path that leads to no child also gives false.
bool Shown(engine::GameObject* window, const std::string& path) {
  engine::GameObject* object = SelectionWorld::Child(window, path);
  return object && object->activeInHierarchy();
}

TEST(SceneWindowStartTest, EachKindOfSceneStartsOrStaysAsItsFamilySays) {
  struct Case {
    const char* name;
    int sceneId;
    bool allFound;
    float staminaBefore;
    float staminaAfter;
    bool switched;
    const char* start;
    // Expected text in the world's log, or null when the case makes no claim about the log.
    const char* log;
  };
  // The differences between staminaBefore and staminaAfter are the costs: 3 for scenes 4001 and
  // 4004, and 2 for scene 4003. Finding every actor waives the cost for the classic scene but not
  // for the special one.
  const Case cases[] = {
      {"classic, every actor found: free even without stamina", 4001, true, 0.0f, 0.0f, true, "Panel/NormalNode/Start", nullptr},
      {"classic, actors left: pays", 4001, false, 5.0f, 2.0f, true, "Panel/NormalNode/Start", nullptr},
      {"special, every actor found: still pays", 4003, true, 5.0f, 3.0f, true, "Panel/SpecialNode/Start", nullptr},
      {"open master of type Normal2: pays", 4004, false, 5.0f, 2.0f, true, "Panel/MasterNode/Start", nullptr},
      {"master of type Special2: not played here", 4005, false, 5.0f, 5.0f, false, "Panel/MasterNode/Start",
       "non-process scene type:PT_Illegal"},
  };
  for (const Case& c : cases) {
    SelectionWorld world;
    vh::PlayerData& record = world.players().record();
    // Takes locks out of the picture, so a start that does not happen is due to the scene's type.
    record.unlockAll = true;
    record.stamina = c.staminaBefore;
    engine::Ref<engine::GameObject> window(OpenSceneWindow(world, c.sceneId));
    ASSERT_TRUE(window) << c.name;
    // Asks the window for its scene name, so the table needs only the id.
    vh::SceneData* data = record.GetScene(window->GetComponent<vh::SceneWindow>()->MainSceneInfo()->SceneName());
    ASSERT_NE(data, nullptr) << c.name;
    // The actors are marked after the window has opened, so the free start of the first case
    // relies on the found state being looked up later than the opening.
    if (c.allFound) FindAll(*data, 5);
    world.game().StepSeconds(1.1);
    world.Tap(window.get(), c.start);
    EXPECT_FLOAT_EQ(record.stamina, c.staminaAfter) << c.name;
    EXPECT_EQ(world.switchedScenes().size(), c.switched ? 1u : 0u) << c.name;
    if (c.log) {
      EXPECT_TRUE(world.log().Contains(c.log)) << c.name;
    }
  }
}

TEST(SceneWindowStartTest, TheStartButtonReactsOnlyAfterOneSecond) {
  SelectionWorld world;
  world.players().record().stamina = 5.0f;
  engine::Ref<engine::GameObject> window(OpenSceneWindow(world, 4001));
  world.game().StepSeconds(0.8);
  world.Tap(window.get(), "Panel/NormalNode/Start");
  EXPECT_TRUE(world.switchedScenes().empty());
  // 0.8 + 0.3 gives 1.1 seconds, just past the delay. The tap made at 0.8 seconds must leave no
  // trace, since only one switch is expected at the end.
  world.game().StepSeconds(0.3);
  world.Tap(window.get(), "Panel/NormalNode/Start");
  EXPECT_EQ(world.switchedScenes(), std::vector<int>{4001});
}

TEST(SceneWindowAdLockTest, TheAdvertButtonShowsOnlyWhenAllFiveConditionsHold) {
  // None is the base case in which the advert shows. Each other value breaks one condition only,
  // so a failing row points straight at the rule that changed.
  enum class Change { None, InfiniteTicket, UnlockedByGold, PlayedBefore, NotAdLocked, NotTypeNormal };
  struct Case {
    const char* name;
    Change change;
    bool advert;
  };
  const Case cases[] = {
      {"a new ad-locked classic scene", Change::None, true},
      {"with the infinite ad ticket", Change::InfiniteTicket, false},
      {"already unlocked by an advert", Change::UnlockedByGold, false},
      {"played before", Change::PlayedBefore, false},
      {"not ad-locked (everything unlocked)", Change::NotAdLocked, false},
      {"ad-locked but not of type Normal", Change::NotTypeNormal, false},
  };
  for (const Case& c : cases) {
    SelectionWorld world;
    vh::PlayerData& record = world.players().record();
    FindAll(*record.GetOrNewScene("classic_a"), 1);
    // The scene type is no field of the player record, so this case swaps the whole scene: ad_b
    // with id 4008 in place of ad_a with id 4007.
    const std::string name = c.change == Change::NotTypeNormal ? "ad_b" : "ad_a";
    vh::SceneData* data = record.GetOrNewScene(name);
    record.infiniteAdTicket = c.change == Change::InfiniteTicket;
    // The flag's name speaks of gold, but a watched advert sets it too, as the next test shows.
    data->unlockByGold = c.change == Change::UnlockedByGold;
    data->enter = c.change == Change::PlayedBefore ? 1 : 0;
    record.unlockAll = c.change == Change::NotAdLocked;
    engine::GameObject* window = OpenSceneWindow(world, c.change == Change::NotTypeNormal ? 4008 : 4007);
    ASSERT_NE(window, nullptr) << c.name;
    EXPECT_EQ(Shown(window, "Panel/NormalNode/Advert"), c.advert) << c.name;
    // The two buttons exclude each other: exactly one of Start and Advert shows in every case.
    EXPECT_EQ(Shown(window, "Panel/NormalNode/Start"), !c.advert) << c.name;
  }
}

// Three endings of an advert are told apart. Given sets the unlock flag and swaps the buttons,
// CloseOnly changes nothing and stays silent, and Refuse changes nothing but opens a MsgBox.
TEST(SceneWindowAdLockTest, TheAdvertUnlocksOnGivenOnlyAndARefusalSaysSo) {
  for (auto script : {vhtest::FakeAdvertiser::Script::Given, vhtest::FakeAdvertiser::Script::CloseOnly,
                      vhtest::FakeAdvertiser::Script::Refuse}) {
    SelectionWorld world;
    vh::PlayerData& record = world.players().record();
    FindAll(*record.GetOrNewScene("classic_a"), 1);
    world.adverts().script = script;
    engine::GameObject* window = OpenSceneWindow(world, 4007);
    world.game().StepSeconds(1.1);
    // Calls the handler on the node directly, without a tap, so the test does not depend on the
    // advert button's place in the window.
    window->GetComponent<vh::SceneWindow>()->NormalNode->WatchAdEnterScene();
    world.game().StepFrames(3);
    const bool given = script == vhtest::FakeAdvertiser::Script::Given;
    EXPECT_EQ(record.GetScene("ad_a")->unlockByGold, given);
    EXPECT_EQ(Shown(window, "Panel/NormalNode/Start"), given);
    EXPECT_EQ(Shown(window, "Panel/NormalNode/Advert"), !given);
    // The record's own lock answer must agree with the buttons, as it moves from AdLock to Unlock
    // through the flag alone; unlockAll is not set here.
    EXPECT_EQ(record.SceneIsLock("ad_a"), given ? vh::PlayerData::SceneLockType::Unlock : vh::PlayerData::SceneLockType::AdLock);
    EXPECT_EQ(world.Window("MsgBox") != nullptr, script == vhtest::FakeAdvertiser::Script::Refuse);
  }
}

TEST(SceneWindowLevelsTest, TheLockPictureFollowsLockAndMasterKind) {
  struct Case {
    int sceneId;
    bool unlockAll;
    const char* picture;
  };
  // Scene 4004 appears twice because unlockAll moves it from Lock2 to Lock3, while the other two
  // scenes are tried only locked.
  const Case cases[] = {{4007, false, "Panel/Lock0"}, {4001, false, "Panel/Lock1"}, {4004, false, "Panel/Lock2"},
                        {4004, true, "Panel/Lock3"}};
  for (const Case& c : cases) {
    SelectionWorld world;
    world.players().record().unlockAll = c.unlockAll;
    engine::GameObject* window = OpenSceneWindow(world, c.sceneId);
    ASSERT_NE(window, nullptr);
    // Checks all four pictures in each case, so a second picture left on fails as surely as a
    // missing one.
    for (const char* picture : {"Panel/Lock0", "Panel/Lock1", "Panel/Lock2", "Panel/Lock3"})
      EXPECT_EQ(Shown(window, picture), std::string(picture) == c.picture) << c.sceneId << " " << picture;
  }
}

TEST(SceneWindowLevelsTest, TheStoredRowIsRestoredTwoFramesInAndAMissingRowFallsBackToTheFirst) {
  struct Case {
    int stored;
    int centred;
  };
  // Row 2 exists and is restored. The list has rows 0 to 3 for this scene, so 7 lies past the end
  // and -3 before the start, and both fall back to row 0.
  for (const Case& c : {Case{2, 2}, Case{7, 0}, Case{-3, 0}}) {
    SelectionWorld world;
    // Must be written before the window opens, since the row is picked up within the first frames.
    engine::PlayerPrefs::SetInt("classic_a", c.stored);
    engine::GameObject* window = OpenSceneWindow(world, 4001);
    world.game().StepFrames(4);
    auto* grid = window->GetComponent<vh::SceneWindow>()->GridChildCenter.get();
    EXPECT_EQ(grid->CurrentChild(), c.centred) << c.stored;
    // PlayerPrefs is reached through static calls and not through the world, so a value left here
    // could steer the next case or another test that opens classic_a.
    engine::PlayerPrefs::DeleteKey("classic_a");
  }
}

TEST(SceneWindowLevelsTest, TheExpertButtonNamesWhyALevelCannotBeEntered) {
  SelectionWorld world;
  vh::PlayerData& record = world.players().record();
  // Records a win on the red level only and leaves the main scene without one. That single entry
  // makes row 1 blocked and row 2 open.
  record.GetOrNewScene("classic_a1")->success = 1;
  engine::GameObject* window = OpenSceneWindow(world, 4001);
  world.game().StepFrames(4);
  auto* scene = window->GetComponent<vh::SceneWindow>();
  auto* grid = scene->GridChildCenter.get();
  struct Step {
    int row;
    bool expert;
    int text;
  };
  // Red: the main scene never won; blue: the red level won; purple: switched off.
  for (const Step& step : {Step{0, false, 0}, Step{1, true, 1170}, Step{2, false, 0}, Step{3, true, 1197}}) {
    grid->SetChildToCenter(step.row, 0.0f);
    // Gives the window a few frames to take up the new centre before the button is read.
    world.game().StepFrames(3);
    EXPECT_EQ(Shown(window, "Panel/Expert"), step.expert) << step.row;
    if (step.expert) {
      EXPECT_EQ(scene->ExpertTextId(), step.text) << step.row;
    }
  }
  // 3 is the row centred last in the loop. The default of -1 matches no row, so a value that was
  // never stored cannot pass.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("classic_a", -1), 3) << "centre changes of an open classic scene are stored";
  engine::PlayerPrefs::DeleteKey("classic_a");
}

}  // namespace
