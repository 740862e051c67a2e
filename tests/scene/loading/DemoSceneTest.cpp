/*
 * Loads two demo scenes from their built bundles, one after the other, through the full life of a
 * scene target: Preload, Postload polled until it is done, and Release. The fixture lists both
 * scenes in a catalogue and installs the bundle asset resolver; the test copies each bundle into
 * the streaming folder before its target is made.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/BundleAssetResolver.h"
#include "scene/actor/ActorRegistration.h"
#include "scene/loading/SceneTarget.h"
#include "scene/root/RootRegistration.h"
#include "scene/root/Scene.h"
#include "tests/scene/loading/SceneTargetFixture.h"

namespace vhtest {
namespace {

// The two test scenes of the demo content load through a scene target from their built
// bundles and show their two key actors.
class DemoSceneTest : public SceneTargetFixture {
 protected:
  DemoSceneTest() {
    engine::Registry& registry = engine::Registry::Default();
    vh::RegisterSceneActorComponents(registry);
    vh::RegisterSceneRootComponents(registry);
    engine::BundleAssetResolver::Install();
    StartCatalogue({SceneRow(1, "testhollow", {{"Mission", "2"}, {"TotalStar", "2"}}),
                    SceneRow(2, "testgrove", {{"Mission", "2"}, {"TotalStar", "2"}})});
    scenes->SceneRoot = sceneRoot;
  }
  // The resolver is set globally, so it is cleared here to keep it from reaching later tests in
  // the same process.
  ~DemoSceneTest() override { engine::SetAssetResolver(nullptr); }
  void CopyBundle(const std::string& group) {
    // Without overwrite_existing, copy_file throws when the target file is already there.
    std::filesystem::copy_file(std::filesystem::path(VH_BUNDLE_DIR) / group, streaming() / group,
                               std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(DemoSceneTest, EachTestSceneLoadsWithItsTwoKeyActors) {
  for (int id : {1, 2}) {
    const std::string group = scenes->GetSceneInfo(id)->GroupFileName();
    SCOPED_TRACE(group);
    CopyBundle(group);
    log.Clear();
    vh::SceneTarget target(id);
    ASSERT_EQ(target.Preload(), vh::WaitReturn::Continue);
    ASSERT_TRUE(Poll([&] { return target.Postload(); }));
    auto* scene = dynamic_cast<vh::Scene*>(target.Scene());
    ASSERT_NE(scene, nullptr) << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(scene->KeyActorList().size(), 2u);
    EXPECT_EQ(FailedWindows(), 0);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << ::testing::PrintToString(log.Messages());
    target.Release();
    // Released objects leave the scene root with the next step, and the root must be empty before
    // the second scene loads.
    game.Step();
    EXPECT_TRUE(sceneRoot->children().empty());
  }
}

}  // namespace
}  // namespace vhtest
