/*
 * Pins the rule that maps a scene's Type to the window that opens for it, then the opening itself.
 * One function turns a scene row, the masters switch and a road into a window name, a group and an
 * argument flag. A second one looks the id up, opens the window and fades the carousel out, and
 * the carousel fades back when the window is left. The first is tested without a world, the second
 * inside one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/data/JsonData.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenAlpha.h"
#include "scene/data/SceneInfo.h"
#include "selection/selector/EntryDispatch.h"
#include "tests/support/selection/SelectionWorld.h"

namespace {

vh::SceneInfo Row(int type) {
  auto row = engine::JsonData::Parse(R"({"SceneId": 7, "ResName": "r", "Type": )" + std::to_string(type) + "}");
  return vh::SceneInfo(*row.value);
}

TEST(EntryDispatchTest, EveryTypeGoesToItsWindowByOneRule) {
  struct Case {
    int type;
    bool mastersOpen;
    const char* window;
    const char* group;
    bool withSceneId;
    const char* scenesOnlyWindow;  // the selector window's road
  };
  // Types 2 and 3 depend on mastersOpen, while -1 gets the tip window either way. Types 4 to 10
  // and 22 have windows of their own on the AllModes road but get SceneWindow on the ScenesOnly
  // road. Types -3 and -2 take no scene id. Types without a window of their own, such as 11 or 23,
  // end in SceneWindow.
  const Case cases[] = {
      {-1, false, "MasterTipWindow", "mastertip", true, "MasterTipWindow"},
      {-1, true, "MasterTipWindow", "mastertip", true, "MasterTipWindow"},
      {2, false, "MasterTipWindow", "mastertip", true, "MasterTipWindow"},
      {3, false, "MasterTipWindow", "mastertip", true, "MasterTipWindow"},
      {2, true, "SceneWindow", "sceneselector", true, "SceneWindow"},
      {3, true, "SceneWindow", "sceneselector", true, "SceneWindow"},
      {-3, false, "GameSetupWindow", "sceneselector", false, "GameSetupWindow"},
      {-2, false, "EndWindow2", "end", false, "EndWindow2"},
      {4, false, "SurvivalSceneWindow", "survivalscene", true, "SceneWindow"},
      {5, false, "AdventureSceneWindow", "adventurescene", true, "SceneWindow"},
      {6, false, "PassThroughSceneWindow", "passthroughscene", true, "SceneWindow"},
      {7, false, "VolumeSceneWindow", "volumescene", true, "SceneWindow"},
      {8, false, "EndlessSceneWindow", "endlessscene", true, "SceneWindow"},
      {9, false, "QingMSceneWindow", "reward", true, "SceneWindow"},
      {10, false, "GarbageSceneWindow", "garbagescene", true, "SceneWindow"},
      {22, false, "TowerSceneWindow", "towerscene", true, "SceneWindow"},
      {0, false, "SceneWindow", "sceneselector", true, "SceneWindow"},
      {1, false, "SceneWindow", "sceneselector", true, "SceneWindow"},
      {11, false, "SceneWindow", "sceneselector", true, "SceneWindow"},
      {21, false, "SceneWindow", "sceneselector", true, "SceneWindow"},
      {23, false, "SceneWindow", "sceneselector", true, "SceneWindow"},
      {29, false, "SceneWindow", "sceneselector", true, "SceneWindow"},
  };
  for (const Case& c : cases) {
    const vh::SceneInfo info = Row(c.type);
    const vh::EntryTarget all = vh::EntryTargetFor(info, c.mastersOpen, vh::DispatchRoads::AllModes);
    EXPECT_EQ(all.window, c.window) << c.type << " " << c.mastersOpen;
    EXPECT_EQ(all.group, c.group) << c.type;
    EXPECT_EQ(all.withSceneId, c.withSceneId) << c.type;
    EXPECT_EQ(vh::EntryTargetFor(info, c.mastersOpen, vh::DispatchRoads::ScenesOnly).window, c.scenesOnlyWindow) << c.type;
  }
}

TEST(EntryDispatchTest, AnUnknownIdLogsAndOpensNothingAndFadesNothing) {
  vhtest::SelectionWorld world;
  engine::GameObject* host = engine::GameObject::Create("Carousel");
  auto* tween = host->AddComponent<engine::TweenAlpha>();
  // The factor is parked at 0.5, away from both ends, so a fade that resets it would show.
  tween->SetTweenFactor(0.5f);
  EXPECT_EQ(vh::ShowSceneWindow(999, tween, vh::DispatchRoads::AllModes), nullptr);
  EXPECT_TRUE(world.log().Contains("no found sceneId: 999"));
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.5f);
  EXPECT_TRUE(vhtest::SelectionWorld::Windows(world.active()).empty());
}

TEST(EntryDispatchTest, TheWindowGetsItsArrayAndItsBackActionFadesTheCarouselBack) {
  vhtest::SelectionWorld world;
  engine::GameObject* host = engine::GameObject::Create("Carousel");
  auto* tween = host->AddComponent<engine::TweenAlpha>();
  tween->duration = 0.1f;
  // The Ref turns false once its object is destroyed, so it can still be tested after the window
  // has closed, when a plain pointer would dangle.
  engine::Ref<engine::GameObject> window(vh::ShowSceneWindow(4001, tween, vh::DispatchRoads::AllModes));
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->name().starts_with("SceneWindow"));
  EXPECT_EQ(tween->direction(), engine::UITweener::Direction::Forward);
  // Both waits are much longer than the 0.1 s fade: the first lets the window finish opening
  // before the back key, the second lets it close and the carousel run back.
  world.game().StepSeconds(1.1);
  world.BackKey();
  world.game().StepSeconds(1.0);
  EXPECT_FALSE(window);
  EXPECT_EQ(tween->direction(), engine::UITweener::Direction::Reverse);
}

}  // namespace
