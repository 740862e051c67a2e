/*
 * Checks how SceneManager tracks a scene bundle from None through Loading to Loaded and back. The
 * fixture writes bundle files, LoadScene returns a wait, and the tests step frames until that wait
 * ends. Refused loads and unloads are recognised by their log lines and an unchanged state.
 */
#include <gtest/gtest.h>

#include "scene/catalogue/SceneManager.h"
#include "tests/scene/catalogue/fixture/SceneFixture.h"

namespace vhtest {
namespace {

using State = vh::SceneManager::SceneLoadState;

class SceneBundleTest : public SceneFixture {
 protected:
  // Level 2 makes the scene's name "park2" while its ResName stays "park", so a state kept under
  // the wrong name would show.
  void SetUp() override { StartCatalogue({SceneRow(1, "park", {{"Level", 2}})}); }
  // Steps frames until the wait ends; false when it never does.
  bool Finish(vh::SceneManager::BundleWait& wait) {
    // The limit of 60 frames keeps a stuck load from hanging the test.
    for (int frame = 0; frame < 60 && wait.KeepWaiting(); ++frame) game.Step();
    return !wait.KeepWaiting();
  }
  const vh::SceneInfo& park() { return *scenes->GetSceneInfo(1); }
};

TEST_F(SceneBundleTest, ABundleLoadsOnceAndUnloadsOnce) {
  WriteSceneBundle("park", {{"MainScene", R"({"name": "MainScene"})"}});
  auto wait = scenes->LoadScene(park());
  ASSERT_TRUE(wait);
  // The state is kept under ResName, not the scene name.
  EXPECT_EQ(scenes->GetSceneState("park"), State::Loading);
  EXPECT_EQ(scenes->GetSceneState("park2"), State::None);
  // A second load is refused both during loading and after it, with an empty result and one log
  // line each time.
  EXPECT_FALSE(scenes->LoadScene(park()));
  EXPECT_EQ(log.Count("scene already load: park"), 1);
  ASSERT_TRUE(Finish(*wait));
  EXPECT_EQ(wait->Error(), nullptr);
  EXPECT_EQ(scenes->GetSceneState("park"), State::Loaded);
  EXPECT_TRUE(resources->AsssetBundleLoaded("scenes_park"));
  EXPECT_FALSE(scenes->LoadScene(park()));
  EXPECT_EQ(log.Count("scene already load: park"), 2);

  auto made = scenes->CreateSceneObject("MainScene", "park");
  for (int frame = 0; frame < 60 && made.KeepWaiting(); ++frame) game.Step();
  ASSERT_NE(made.Target(), nullptr);

  scenes->UnloadScene("park");
  EXPECT_EQ(scenes->GetSceneState("park"), State::None);
  EXPECT_FALSE(resources->AsssetBundleLoaded("scenes_park"));
  // The state is already None, so this call logs a failure and has nothing to release.
  scenes->UnloadScene("park");
  EXPECT_EQ(log.Count("failed to unload scene: park  ,state:None"), 1);
}

TEST_F(SceneBundleTest, UnloadWhileLoadingReleasesNothing) {
  WriteSceneBundle("park", {{"MainScene", R"({"name": "MainScene"})"}});
  auto wait = scenes->LoadScene(park());
  ASSERT_TRUE(wait);
  // The unload is refused and does not cancel the load, which still runs through to Loaded.
  scenes->UnloadScene("park");
  EXPECT_EQ(log.Count("failed to unload scene: park  ,state:Loading"), 1);
  ASSERT_TRUE(Finish(*wait));
  EXPECT_EQ(scenes->GetSceneState("park"), State::Loaded);
  EXPECT_TRUE(resources->AsssetBundleLoaded("scenes_park"));
}

TEST_F(SceneBundleTest, AFailedLoadLeavesNoStateSoALaterLoadTriesAgain) {
  // No bundle has been written yet, so this load has to fail.
  auto failed = scenes->LoadScene(park());
  ASSERT_TRUE(failed);
  ASSERT_TRUE(Finish(*failed));
  EXPECT_NE(failed->Error(), nullptr);
  // Any state left behind would make the retry below look like a scene already loaded.
  EXPECT_EQ(scenes->GetSceneState("park"), State::None);

  WriteSceneBundle("park", {{"MainScene", R"({"name": "MainScene"})"}});
  auto retry = scenes->LoadScene(park());
  ASSERT_TRUE(retry);
  ASSERT_TRUE(Finish(*retry));
  EXPECT_EQ(retry->Error(), nullptr);
  EXPECT_EQ(scenes->GetSceneState("park"), State::Loaded);
}

TEST_F(SceneBundleTest, TheGlobalBundleIsKeptUnderItsWholeGroupName) {
  WriteSceneBundle("global", {{"GlobalResHelper", R"({"name": "GlobalResHelper"})"}});
  auto wait = scenes->LoadGlobalScene();
  EXPECT_EQ(scenes->GetSceneState("scenes_global"), State::Loading);
  ASSERT_TRUE(Finish(wait));
  EXPECT_EQ(scenes->GetSceneState("scenes_global"), State::Loaded);
  // The global bundle keeps its "scenes_" prefix as key, unlike a scene's bundle, so the short
  // name finds nothing.
  EXPECT_EQ(scenes->GetSceneState("global"), State::None);
}

}  // namespace
}  // namespace vhtest
