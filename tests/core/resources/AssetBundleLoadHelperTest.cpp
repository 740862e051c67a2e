/*
 * Checks that owners of the same bundle group share one load and that the bundle goes only with
 * the last of them. The helper counts each request, whether it is blocking or asynchronous, and
 * each release takes one off. Asynchronous outcomes are recorded per owner while the test steps
 * frames, which shows when each owner hears of them.
 */
#include "core/resources/AssetBundleLoadHelper.h"

#include "tests/core/resources/ResourceFixture.h"

namespace {

using engine::AssetType;
using vhtest::Outcome;
using vhtest::Record;

class AssetBundleLoadHelperTest : public vhtest::ResourceFixture {
 protected:
  vh::AssetBundleLoadHelper& helper() { return manager->AssetBundleLoadHelper(); }
  // Must run before a successful load; a test that leaves the bundle out gets a load failure
  // instead.
  void WriteHome() { WriteBundle(streaming() / "ui_home", {{"HomeWindow", AssetType::Template, TemplateJson("Home")}}); }
};

// Both spellings count for one group: two loads make two owners, the first release leaves one and
// the second unloads.
TEST_F(AssetBundleLoadHelperTest, SharedGroupIsReleasedOnlyAfterItsLastOwner) {
  WriteHome();
  // Two windows of UI group "Home", one of them building the group name without lower-casing.
  EXPECT_TRUE(helper().LoadAssetBundle("ui_Home"));
  EXPECT_TRUE(helper().LoadAssetBundle("ui_home"));
  EXPECT_TRUE(manager->AsssetBundleLoaded("ui_home"));
  // The second request only raises the count and does not load the bundle again, which would have
  // logged this line.
  EXPECT_FALSE(log.Contains("assetbundle already loaded:"));

  helper().ReleaseAssetBundle("ui_home");
  EXPECT_TRUE(manager->AsssetBundleLoaded("ui_home"));
  helper().ReleaseAssetBundle("ui_Home");
  EXPECT_FALSE(manager->AsssetBundleLoaded("ui_home"));
  // A release too many is ignored.
  helper().ReleaseAssetBundle("ui_home");
  EXPECT_FALSE(log.Contains("assetbundle does not exist:"));
}

TEST_F(AssetBundleLoadHelperTest, SecondOwnerWaitsForTheRunningLoad) {
  WriteHome();
  auto first = std::make_shared<Outcome<std::string>>();
  auto second = std::make_shared<Outcome<std::string>>();
  helper().LoadAssetBundleAsync("ui_home", Record<std::string>(first));
  helper().LoadAssetBundleAsync("ui_home", Record<std::string>(second));
  // Stops at the first success, after at most 10 frames. Comparing in every frame shows that both
  // owners hear of it in the same one.
  for (int frame = 0; frame < 10 && first->finishes == 0; ++frame) {
    game.Step();
    // Nobody hears of success before the bundle is really there.
    EXPECT_EQ(second->finishes, first->finishes);
  }
  EXPECT_EQ(first->finishes, 1);
  EXPECT_EQ(second->finishes, 1);
  EXPECT_TRUE(manager->AsssetBundleLoaded("ui_home"));

  // An owner arriving afterwards hears of it one frame later.
  auto third = std::make_shared<Outcome<std::string>>();
  helper().LoadAssetBundleAsync("ui_home", Record<std::string>(third));
  // Even with the bundle loaded, the callback does not run inside the request itself.
  EXPECT_EQ(third->finishes, 0);
  game.Step();
  EXPECT_EQ(third->finishes, 1);

  // Three requests need three releases: the check at the top of each pass still finds the bundle
  // after one and after two.
  for (int owner = 0; owner < 3; ++owner) {
    EXPECT_TRUE(manager->AsssetBundleLoaded("ui_home"));
    helper().ReleaseAssetBundle("ui_home");
  }
  EXPECT_FALSE(manager->AsssetBundleLoaded("ui_home"));
}

TEST_F(AssetBundleLoadHelperTest, FailedLoadIsReportedToEveryOwnerAndTriedAgainByTheNext) {
  auto first = std::make_shared<Outcome<std::string>>();
  auto second = std::make_shared<Outcome<std::string>>();
  // No ui_shop bundle has been written yet, so this load is bound to fail.
  helper().LoadAssetBundleAsync("ui_shop", Record<std::string>(first));
  game.Step();
  // Joins one frame after the first owner and must still get the error exactly once.
  helper().LoadAssetBundleAsync("ui_shop", Record<std::string>(second));
  game.StepFrames(6);
  EXPECT_EQ(first->errors, 1);
  EXPECT_EQ(second->errors, 1);
  EXPECT_EQ(first->finishes + second->finishes, 0);

  // A later owner after the failure: no false success, a real load instead.
  auto late = std::make_shared<Outcome<std::string>>();
  helper().LoadAssetBundleAsync("ui_shop", Record<std::string>(late));
  game.StepFrames(6);
  EXPECT_EQ(late->finishes, 0);
  EXPECT_EQ(late->errors, 1);

  // With the bundle in place the next request succeeds, so the earlier failures are not remembered
  // as final.
  WriteBundle(streaming() / "ui_shop", {{"ShopWindow", AssetType::Template, TemplateJson("Shop")}});
  auto fixed = std::make_shared<Outcome<std::string>>();
  helper().LoadAssetBundleAsync("ui_shop", Record<std::string>(fixed));
  game.StepFrames(6);
  EXPECT_EQ(fixed->finishes, 1);
  EXPECT_TRUE(manager->AsssetBundleLoaded("ui_shop"));

  // Four owners hold it; the failed ones release too, and only the last release unloads.
  for (int owner = 0; owner < 3; ++owner) helper().ReleaseAssetBundle("ui_shop");
  EXPECT_TRUE(manager->AsssetBundleLoaded("ui_shop"));
  helper().ReleaseAssetBundle("ui_shop");
  EXPECT_FALSE(manager->AsssetBundleLoaded("ui_shop"));
}

TEST_F(AssetBundleLoadHelperTest, GroupLetGoWhileLoadingIsReleasedWhenTheLoadEnds) {
  WriteHome();
  auto owner = std::make_shared<Outcome<std::string>>();
  helper().LoadAssetBundleAsync("ui_home", Record<std::string>(owner));
  // The only owner leaves before the load has ended, so the finished bundle has nobody to keep it
  // and is unloaded.
  helper().ReleaseAssetBundle("ui_home");
  game.StepFrames(6);
  EXPECT_FALSE(manager->AsssetBundleLoaded("ui_home"));
  // The late release must go through without a warning.
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 0);

  // And it loads normally for the next owner.
  EXPECT_TRUE(helper().LoadAssetBundle("ui_home"));
  EXPECT_TRUE(manager->AsssetBundleLoaded("ui_home"));
}

// A name with a path in it is turned down at once: the blocking call returns false and the
// asynchronous one reports its error before any frame is stepped.
TEST_F(AssetBundleLoadHelperTest, RefusedGroupNameIsNotCounted) {
  auto owner = std::make_shared<Outcome<std::string>>();
  EXPECT_FALSE(helper().LoadAssetBundle("ui_../x"));
  helper().LoadAssetBundleAsync("ui_/x", Record<std::string>(owner));
  EXPECT_EQ(owner->errors, 1);
  // Nothing was counted for this name, so the release finds no owner to take off.
  helper().ReleaseAssetBundle("ui_/x");
}

}  // namespace
