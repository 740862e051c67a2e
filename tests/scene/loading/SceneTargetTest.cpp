/*
 * Runs scene targets and mode targets phase by phase, without the loading switch around them. A
 * test writes the catalogue and the bundles, calls Preload once, polls Postload while the game
 * steps, and then releases the target. The results are read from the journal, the scene manager's
 * load states, the player's last scene ids and the log. Good loads, failed loads, a bundle asked
 * for twice and an early release are covered.
 */
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "scene/data/SceneData.h"
#include "scene/loading/ModeSwitchTarget.h"
#include "scene/loading/SceneFailedLoadWindow.h"
#include "scene/loading/SceneTarget.h"
#include "tests/scene/loading/SceneTargetFixture.h"

namespace vhtest {
namespace {

using State = vh::SceneManager::SceneLoadState;
using Strings = std::vector<std::string>;

class SceneTargetTest : public SceneTargetFixture {
 protected:
  // Has to run before a target is made, because the targets look up their scenes in this catalogue
  // and build under this root.
  void Start(std::vector<nlohmann::ordered_json> rows, std::vector<nlohmann::ordered_json> relations = {}) {
    StartCatalogue(rows, relations);
    scenes->SceneRoot = sceneRoot;
  }
  // Runs a target's switch phases as the loading window polls them.
  void Switch(vh::ISwitchTarget& target) {
    // Preload has to go on at the first call; only Postload is given frames to finish.
    ASSERT_EQ(target.Preload(), vh::WaitReturn::Continue);
    ASSERT_TRUE(Poll([&] { return target.Postload(); }));
  }
  // The main scene and the scene that is played are set apart, so a run can play a sub scene of
  // its main one. The main scene's data stays null.
  std::shared_ptr<FakeModeData> Run(int mainId, int current) {
    auto data = std::make_shared<FakeModeData>();
    data->main = scenes->GetSceneInfo(mainId);
    data->current = current;
    return data;
  }
};

TEST_F(SceneTargetTest, LastSceneIdsFollowTheMainScenesPage) {
  Start({SceneRow(10, "first", {{"UIShowType", 1}}), SceneRow(20, "master", {{"UIShowType", 2}}),
         SceneRow(30, "maker", {{"UIShowType", 3}}), SceneRow(40, "hidden", {{"UIShowType", 0}}),
         SceneRow(50, "sub", {{"UIShowType", 3}, {"Type", 15}})},
        {{{"MainSceneId", 20}, {"SubSceneId", "50"}}});
  struct Case {
    int id;
    int last, normal, master, maker;
  };
  // Each row is the id, then the expected last, normal, master and maker ids. Scene 50 is a sub
  // scene of 20: its own UIShowType 3 is passed over, and 20 is noted as last and as master. Scene
  // 40 has UIShowType 0, so it is noted as last scene but on no page.
  const Case cases[] = {{10, 10, 10, 0, 0}, {20, 20, 0, 20, 0}, {30, 30, 0, 0, 30}, {40, 40, 0, 0, 0}, {50, 20, 0, 20, 0}};
  for (const Case& c : cases) {
    // A fresh player makes the zeros mean something; ids from the case before would otherwise
    // still be there.
    player = FakeScenePlayer{};
    vh::SceneTarget target(c.id);
    ASSERT_EQ(target.Preload(), vh::WaitReturn::Continue);
    EXPECT_EQ(player.lastSceneId, c.last) << c.id;
    EXPECT_EQ(player.lastNormalSceneId, c.normal) << c.id;
    EXPECT_EQ(player.lastMasterSceneId, c.master) << c.id;
    EXPECT_EQ(player.lastPlayerMakerSceneId, c.maker) << c.id;
    // The target's own record, not the main scene's.
    ASSERT_NE(target.SceneData(), nullptr);
    EXPECT_EQ(target.SceneData()->sceneName, scenes->GetSceneInfo(c.id)->SceneName());
    // The ids are already checked after Preload. This test writes no bundles, so the phase is only
    // run to its end here, whatever became of the load.
    EXPECT_TRUE(Poll([&] { return target.Postload(); }));
    target.Release();
  }
}

TEST_F(SceneTargetTest, AScenePlaysAfterItsLoadAndIsReleasedWithItsBundle) {
  Start({SceneRow(1, "park", {{"Level", 2}})});
  WriteSceneBundle("park", {{"MainScene", SceneTemplate("MainScene", {"RecordingScene"})}});
  vh::SceneTarget target(1);
  EXPECT_EQ(target.Type(), vh::TargetType::None);
  ASSERT_EQ(target.Preload(), vh::WaitReturn::Continue);
  // The load needs frames, so the first poll waits and the scene has not been told anything yet.
  EXPECT_EQ(target.Postload(), vh::WaitReturn::Wait);
  EXPECT_TRUE(SceneJournal().empty());
  ASSERT_TRUE(Poll([&] { return target.Postload(); }));
  // Level 2 becomes part of the scene's name, park2, while the bundle and its load state keep the
  // plain name park.
  EXPECT_EQ(SceneJournal(), (Strings{"SceneInitial park2 park2", "Do"}));
  ASSERT_NE(target.Scene(), nullptr);
  ASSERT_EQ(sceneRoot->children().size(), 1u);
  EXPECT_EQ(scenes->GetSceneState("park"), State::Loaded);
  EXPECT_EQ(FailedWindows(), 0);

  target.Release();
  // The destruction is looked for after one more frame, not straight after the release.
  game.Step();
  EXPECT_EQ(SceneJournal(), (Strings{"SceneInitial park2 park2", "Do", "Release", "Destroyed"}));
  EXPECT_TRUE(sceneRoot->children().empty());
  EXPECT_EQ(scenes->GetSceneState("park"), State::None);
  EXPECT_FALSE(resources->AsssetBundleLoaded("scenes_park"));
}

TEST_F(SceneTargetTest, ARunsTargetBriefsTheModeLogicAfterTheScene) {
  Start({SceneRow(39, "run", {{"Type", 6}}), SceneRow(41, "round", {{"Type", 15}})},
        {{{"MainSceneId", 39}, {"SubSceneId", "41"}}});
  WriteSceneBundle("round", {{"MainScene", SceneTemplate("MainScene", {"RecordingScene", "RecordingModeLogic"})}});
  int fadeIns = 0;
  vh::ModeSwitchTarget target(Run(39, 41), [&fadeIns] { ++fadeIns; });
  Switch(target);
  EXPECT_EQ(fadeIns, 1);
  // The last ids follow main scene 39, although the scene that is loaded and played is 41.
  EXPECT_EQ(player.lastSceneId, 39);
  EXPECT_EQ(player.lastMasterSceneId, 39);
  EXPECT_EQ(player.lastNormalSceneId, 0);
  // The order matters: the scene gets its data first, then the mode logic hears the current id,
  // and only then does play begin.
  EXPECT_EQ(SceneJournal(), (Strings{"SceneInitial round round", "ModeSceneInitial 41", "Do"}));
  target.Release();
  game.Step();
  EXPECT_EQ(scenes->GetSceneState("round"), State::None);
}

// Every failed load ends the post-load step in the failed-load window, starts no scene, and
// leaves the scene root empty; the release touches no scene and unloads only its own bundle.
TEST_F(SceneTargetTest, EveryFailedLoadEndsInTheFailedLoadWindow) {
  struct Case {
    const char* name;
    int sceneId;
    bool mode;
    const char* logLine;
  };
  // Each case stops the load at a different point: no bundle, a bundle without MainScene, a name
  // list the row makes invalid, a root without a scene component, an id without a row, and a run
  // whose root lacks the mode logic. The expected log line shows that the load failed for that
  // reason and not for another.
  const Case cases[] = {
      {"bundle error", 2, false, "Load scene error"},
      {"missing template", 3, false, "no template MainScene in scenes_notemplate"},
      {"unnamed template", 4, false, "invalid scene prefab:badlist,  id:4"},
      {"no scene on the root", 5, false, "has no scene on its root"},
      {"id without a row", 99, false, "Not found sceneId: 99"},
      {"run without mode logic", 6, true, "the run's scene has no mode logic"},
  };
  Start({SceneRow(1, "main", {{"Type", 6}}), SceneRow(2, "nobundle"), SceneRow(3, "notemplate"),
         SceneRow(4, "badlist", {{"PrefabName", "a,b,c,d"}, {"PrefabNameType", 1}}), SceneRow(5, "noscene"),
         SceneRow(6, "nologic")});
  // The bundle does load, but its only template is called Other, so the search for MainScene comes
  // up empty.
  WriteSceneBundle("notemplate", {{"Other", SceneTemplate("Other", {"RecordingScene"})}});
  WriteSceneBundle("badlist", {{"a", SceneTemplate("a", {"RecordingScene"})}});
  WriteSceneBundle("noscene", {{"MainScene", SceneTemplate("MainScene", {})}});
  WriteSceneBundle("nologic", {{"MainScene", SceneTemplate("MainScene", {"RecordingScene"})}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log and the journal are shared by the cases, so both are emptied before each one.
    log.Clear();
    SceneJournal().clear();
    std::shared_ptr<vh::SceneTargetBase> target;
    if (c.mode) target = std::make_shared<vh::ModeSwitchTarget>(Run(1, c.sceneId), vh::FadeInAction{});
    else target = std::make_shared<vh::SceneTarget>(c.sceneId);
    Switch(*target);
    EXPECT_TRUE(log.Contains(c.logLine)) << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(target->Scene(), nullptr);
    EXPECT_EQ(FailedWindows(), 1);
    game.Step();
    EXPECT_TRUE(sceneRoot->children().empty());
    target->Release();
    game.Step();
    // A root that was built and then given up may log its destruction. SceneInitial, Do or Release
    // would mean that the failed scene was started or released.
    EXPECT_TRUE(SceneJournal().empty() || SceneJournal() == Strings{"Destroyed"}) << ::testing::PrintToString(SceneJournal());
    // Id 99 has no row, so there is no info to read a bundle name from.
    const std::string group = c.sceneId == 99 ? "" : scenes->GetSceneInfo(c.sceneId)->ResName;
    if (!group.empty()) {
      EXPECT_EQ(scenes->GetSceneState(group), State::None);
    }
    EXPECT_FALSE(log.Contains("failed to unload scene"));
    // Close the window before the next case.
    for (const auto& info : windows->ActiveWindowStack()->Stack())
      if (info.mWindowInstantiate) engine::Destroy(info.mWindowInstantiate->gameObject());
    // A window still open at this point would make the next case count two instead of one.
    game.Step();
  }
}

TEST_F(SceneTargetTest, ABundleAskedTwiceFailsTheSecondTargetAndStaysWithTheFirst) {
  // Both rows name the bundle park and differ only in level, so the second target asks for a
  // bundle that the first one holds.
  Start({SceneRow(1, "park"), SceneRow(2, "park", {{"Level", 2}})});
  WriteSceneBundle("park", {{"MainScene", SceneTemplate("MainScene", {"RecordingScene"})}});
  vh::SceneTarget first(1);
  Switch(first);
  ASSERT_NE(first.Scene(), nullptr);
  vh::SceneTarget second(2);
  Switch(second);
  EXPECT_TRUE(log.Contains("scene already load: park"));
  EXPECT_EQ(second.Scene(), nullptr);
  EXPECT_EQ(FailedWindows(), 1);
  second.Release();
  // Releasing the failed target must leave the bundle alone, as it belongs to the first target
  // until that one is released.
  EXPECT_EQ(scenes->GetSceneState("park"), State::Loaded);
  first.Release();
  game.Step();
  EXPECT_EQ(scenes->GetSceneState("park"), State::None);
  EXPECT_FALSE(log.Contains("failed to unload scene"));
}

TEST_F(SceneTargetTest, ATargetReleasedBeforeItsLoadEndedMakesNothingAndGivesItsBundleBack) {
  Start({SceneRow(1, "park")});
  WriteSceneBundle("park", {{"MainScene", SceneTemplate("MainScene", {"RecordingScene"})}});
  vh::SceneTarget target(1);
  // The target is released before Postload is ever polled, while its load is still under way.
  ASSERT_EQ(target.Preload(), vh::WaitReturn::Continue);
  target.Release();
  // These frames give the load time to end after its target has gone, when a scene could still be
  // built by mistake.
  game.StepFrames(30);
  EXPECT_TRUE(SceneJournal().empty());
  EXPECT_TRUE(sceneRoot->children().empty());
  EXPECT_EQ(scenes->GetSceneState("park"), State::None);
  EXPECT_FALSE(resources->AsssetBundleLoaded("scenes_park"));
  EXPECT_FALSE(log.Contains("failed to unload scene"));
}

}  // namespace
}  // namespace vhtest
