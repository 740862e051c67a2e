// The shipped game on the loopback test game server after the road's first scene: the loading
// switch back to the main window on the loading window's own clock, and the activity page's
// adventure and screaming tiles played through their entry windows into their first scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/switch/LoadingManager.h"
#include "modes/adventure/SceneAdventureTimeLogic.h"
#include "modes/volume/SceneScreamingTimeLogic.h"
#include "platform/loop/Time.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/InputDriver.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"
#include "selection/modeentry/AdventureReadyWindow.h"
#include "selection/selector/ActivitySelectPage.h"
#include "tests/app/road/RoadGame.h"

namespace {

constexpr const char* kStack = "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/";
constexpr const char* kScene = "GlobalObjects(Clone)/UIRoot/SceneCanvas/MainScene(Clone)";

bool Switching() {
  const vh::LoadingManager* loading = vh::LoadingManager::GetSingleton();
  return loading && loading->IsSwitching();
}

// The scene id of the loaded scene; 0 when none is loaded.
int LoadedSceneId() {
  engine::GameObject* root = engine::InputDriver::FindByPath(kScene);
  auto* scene = root ? root->GetComponent<vh::Scene>() : nullptr;
  return scene && scene->SceneInfo() ? scene->SceneInfo()->SceneId : 0;
}

class ActivityRunTest : public vhtest::RoadGame {
 protected:
  // The road up to its first stop: the first scene played, the main window.
  ActivityRunTest() : RoadGame("vh_activity_runs", 1) {}

  // Steps until the condition holds or the frame limit passes; the frame it held in, or 0.
  template <class Condition>
  int StepUntil(Condition condition, int frames) {
    for (int i = 0; i < frames; ++i) {
      game.Step();
      if (condition()) return engine::Time::frameCount();
    }
    return 0;
  }
  // A tap on an object in the next frame, then a second for the game to answer it.
  void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    taps.TapObject(engine::Time::frameCount() + 1, static_cast<engine::RectTransform*>(object->transform()));
    game.StepFrames(60);
  }
  void Tap(const std::string& path) { Tap(engine::InputDriver::FindByPath(kStack + path)); }

  engine::InputDriver taps;
};

TEST_F(ActivityRunTest, TheMainWindowIsOnTopOnceTheLoadingWindowsFadeInAndMinimumTimeHaveRun) {
  Boot();
  ASSERT_NE(StepUntil([] { return LoadedSceneId() == 1 && !Switching(); }, script.FrameOf(1)), 0) << "the meadow plays";
  const int switchStart = StepUntil(Switching, script.FrameOf(1));
  ASSERT_NE(switchStart, 0) << "the meadow's end switches away";
  const int mainOnTop = StepUntil([] { return TopWindow() == "MainWindow"; }, 600);
  ASSERT_NE(mainOnTop, 0);
  // The window's first frame, then 1 s of fade-in and the 2 s minimum on real time: each wait
  // ends in the first frame at or past its end, and on the 1/60 s clock sixty frames fall a hair
  // short of a second, so 1 + 61 + 121 frames.
  EXPECT_EQ(mainOnTop - switchStart, 183);
  const int switchEnd = StepUntil([] { return !Switching(); }, 600);
  ASSERT_NE(switchEnd, 0);
  // Then the home scene's load, a few frames, and the 4 s fade-out (241 frames) before the
  // window goes.
  EXPECT_GE(switchEnd - mainOnTop, 241);
  EXPECT_LE(switchEnd - mainOnTop, 241 + 30);
}

struct RunTile {
  const char* name;
  int runSceneId;
  const char* entryWindow;
  // The adventure asks for its first scene in its choice window; the screaming run shuffles
  // its scenes, the first of them a sub-scene of its row.
  bool choosesFirst;
  std::vector<int> subScenes;
  bool (*playsTheRun)(engine::GameObject* scene);
};

void PrintTo(const RunTile& tile, std::ostream* out) { *out << tile.name; }

class ActivityRunTileTest : public ActivityRunTest, public ::testing::WithParamInterface<RunTile> {};

TEST_P(ActivityRunTileTest, TheTileEntersTheRunsFirstSceneThroughItsEntryWindow) {
  const RunTile& tile = GetParam();
  Boot();
  StepTo(script.FrameOf(1));
  ASSERT_EQ(TopWindow(), "MainWindow");
  Tap("MainWindow(Clone)/Dock/Button4");
  engine::GameObject* button = nullptr;
  for (vh::SceneActivityItem* item : engine::InputDriver::FindByPath(std::string(kStack) + "MainWindow(Clone)")
                                         ->GetComponentsInChildren<vh::SceneActivityItem>(false))
    if (item->SceneId == tile.runSceneId) button = item->gameObject();
  ASSERT_NE(button, nullptr) << "the activity page has no tile for " << tile.runSceneId;
  Tap(button);
  ASSERT_EQ(TopWindow(), tile.entryWindow) << ::testing::PrintToString(log.Messages());
  Tap(std::string(tile.entryWindow) + "(Clone)/Panel/Start");
  int chosen = 0;
  if (tile.choosesFirst) {
    // The first offered scene, or the props for the one scene given.
    ASSERT_EQ(TopWindow(), vh::AdventureReadyWindow::kWindowName);
    const std::string ready = std::string(vh::AdventureReadyWindow::kWindowName) + "(Clone)";
    auto* window = engine::InputDriver::FindByPath(kStack + ready)->GetComponent<vh::AdventureReadyWindow>();
    ASSERT_FALSE(window->SceneList().empty());
    chosen = window->SceneList().front();
    Tap(ready + (window->SelectType() ? "/Panel/Scenes/Scene0" : "/Panel/Props/Prop0"));
  }
  ASSERT_NE(StepUntil([] { return LoadedSceneId() != 0 && !Switching(); }, 1200), 0)
      << ::testing::PrintToString(log.Messages());
  EXPECT_NE(std::find(tile.subScenes.begin(), tile.subScenes.end(), LoadedSceneId()), tile.subScenes.end()) << LoadedSceneId();
  if (chosen != 0) {
    EXPECT_EQ(LoadedSceneId(), chosen);
  }
  engine::GameObject* scene = engine::InputDriver::FindByPath(kScene);
  EXPECT_TRUE(tile.playsTheRun(scene)) << "the run's own logic plays the scene";
  EXPECT_EQ(TopWindow(), "SceneSpriteListWindow") << "the scene's strip of finds is up";
}

template <class Logic>
bool Plays(engine::GameObject* scene) {
  return scene && scene->GetComponentInChildren<Logic>(false) != nullptr;
}

const RunTile kRunTiles[] = {
    {"adventure", 42, "AdventureSceneWindow", true, {421, 422, 423}, &Plays<vh::SceneAdventureTimeLogic>},
    {"screaming", 41, "VolumeSceneWindow", false, {411, 412, 413}, &Plays<vh::SceneScreamingTimeLogic>}};

INSTANTIATE_TEST_SUITE_P(Tiles, ActivityRunTileTest, ::testing::ValuesIn(kRunTiles),
                         [](const ::testing::TestParamInfo<RunTile>& info) { return std::string(info.param.name); });

}  // namespace
