// The rock pool as it ships, played twice by the same player: the first play keeps its finds,
// the replay starts unfound, hints past its finds, ends with the all-found result at the
// scene's total and leaves the saved flags as the first play left them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "modes/puzzles/SceneNewPlayLogic.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/data/SceneData.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/hud/SceneSpriteIconItem.h"
#include "tests/app/puzzleplays/PuzzleSceneGame.h"

namespace {

constexpr int kRockPool = 223;

class NewPlayReplayTest : public vhtest::PuzzleSceneGame {
 protected:
  static vh::Actor* KeyNamed(const vh::Scene& scene, const std::string& name) {
    for (const engine::Ref<vh::Actor>& actor : scene.KeyActorList())
      if (actor && actor->Name == name) return actor.get();
    return nullptr;
  }
  static vh::SceneData* Record() { return vh::Myself::GetSingleton()->PlayerData()->GetScene("newplay"); }
  static std::map<std::string, bool> SavedFlags() {
    std::map<std::string, bool> flags;
    for (const auto& [name, key] : Record()->keyState) flags[name] = key.beFound;
    return flags;
  }
  // The hint button of the HUD, paid from the stored hints.
  void Hint() {
    ASSERT_NE(Hud(), nullptr);
    vhtest::Click(Hud()->HintButton());
    game.StepSeconds(1.0);
  }
  // A first play with stored hints to the mission: three finds, and the pause menu it opens.
  vh::Scene* PlayToTheMission() {
    vh::Myself::GetSingleton()->PlayerData()->hintFindout = 5;
    vh::Scene* scene = Enter(kRockPool);
    if (!scene) return nullptr;
    for (const char* name : {"Fish", "Dolphin", "Octopus"}) Tap(KeyNamed(*scene, name));
    game.StepSeconds(2.0);
    EXPECT_NE(Window("SetupMenuWindow"), nullptr) << "the mission opens the pause menu";
    return scene;
  }
  static std::string Marked(vh::SceneNewPlayLogic& logic) {
    vh::HintKeyEffect* marker = logic.HintMarker();
    return marker ? marker->UserData() : "";
  }
};

TEST_F(NewPlayReplayTest, TheReplayStartsUnfoundHintsPastItsFindsAndEndsAllFoundWithTheSavedFlagsKept) {
  vh::PlayerData* player = vh::Myself::GetSingleton()->PlayerData();
  // First play: three of the four finds complete the mission and are saved.
  vh::Scene* scene = PlayToTheMission();
  ASSERT_NE(scene, nullptr) << LastLog();
  TapControl("SetupMenuWindow", "Panel/Exit", 3.0);
  EXPECT_EQ(log.Count("Pause menu result: found 3 this visit 3 moons 0"), 1) << LastLog();
  ASSERT_NE(Record(), nullptr);
  const std::map<std::string, bool> firstPlay{{"Crab", false}, {"Dolphin", true}, {"Fish", true}, {"Octopus", true}};
  ASSERT_EQ(SavedFlags(), firstPlay);
  EXPECT_EQ(Record()->success, 1u);
  // The result's exit leaves the scene.
  TapControl("MoonAwardWindow", "Panel/Exit", 8.0);
  EXPECT_EQ(PlayedScene(), nullptr);

  // The replay: every key unfound on screen and in the HUD.
  log.Clear();
  scene = Enter(kRockPool);
  ASSERT_NE(scene, nullptr) << LastLog();
  auto* logic = scene->GetComponent<vh::SceneNewPlayLogic>();
  ASSERT_NE(logic, nullptr);
  EXPECT_FALSE(logic->IsFirstPlay());
  for (const char* name : {"Fish", "Dolphin", "Octopus", "Crab"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(KeyNamed(*scene, name), nullptr);
    EXPECT_FALSE(KeyNamed(*scene, name)->IsFound());
    vh::SceneSpriteIconItem* item = Hud()->Item(name);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Normal->activeSelf());
  }

  // A hint marks the first key not found in this replay; its find takes the marker away, so the
  // next hint marks the next one.
  Hint();
  EXPECT_EQ(Marked(*logic), "Fish");
  EXPECT_EQ(player->hintFindout, 4);
  Tap(KeyNamed(*scene, "Fish"));
  EXPECT_EQ(Marked(*logic), "");
  Hint();
  EXPECT_EQ(Marked(*logic), "Dolphin");
  EXPECT_EQ(player->hintFindout, 3);

  // The mission's third find opens the pause menu; its back goes on to the fourth, the total.
  Tap(KeyNamed(*scene, "Dolphin"));
  Tap(KeyNamed(*scene, "Octopus"));
  game.StepSeconds(2.0);
  ASSERT_NE(Window("SetupMenuWindow"), nullptr) << "the mission opens the pause menu";
  TapControl("SetupMenuWindow", "Panel/Back");
  EXPECT_EQ(Window("SetupMenuWindow"), nullptr);
  EXPECT_EQ(Window("AllFoundOutWindow"), nullptr);
  Tap(KeyNamed(*scene, "Crab"));
  game.StepSeconds(1.0);
  EXPECT_NE(Window("AllFoundOutWindow"), nullptr) << "the total ends with the all-found result";
  int replayFinds = 0;
  for (const auto& [name, key] : logic->ReplayKeys()) replayFinds += key.beFound ? 1 : 0;
  EXPECT_EQ(replayFinds, 4);

  // The saved flags are the first play's; the replay's mission still counts a success.
  EXPECT_EQ(SavedFlags(), firstPlay);
  EXPECT_EQ(Record()->success, 2u);
}

}  // namespace

TEST_F(NewPlayReplayTest, TheFirstPlayGoesOnPastItsMissionToTheAllFoundResult) {
  vh::Scene* scene = PlayToTheMission();
  ASSERT_NE(scene, nullptr) << LastLog();
  auto* logic = scene->GetComponent<vh::SceneNewPlayLogic>();
  ASSERT_NE(logic, nullptr);
  TapControl("SetupMenuWindow", "Panel/Back");
  // The mission's success makes the rest of the visit a replay, which carries the finds so far:
  // the hint points at the one left and its find reaches the total.
  Hint();
  EXPECT_EQ(Marked(*logic), "Crab");
  Tap(KeyNamed(*scene, "Crab"));
  EXPECT_EQ(Marked(*logic), "");
  game.StepSeconds(1.0);
  EXPECT_NE(Window("AllFoundOutWindow"), nullptr) << LastLog();
  const std::map<std::string, bool> saved{{"Crab", false}, {"Dolphin", true}, {"Fish", true}, {"Octopus", true}};
  EXPECT_EQ(SavedFlags(), saved);
}
