/*
 * Writes bundles to disk, loads them by group and reads assets back, checking return values,
 * callbacks and captured log text. The synchronous path is LoadAssetBundle, CreateResource, then
 * ReleaseAssetBundle, and assets can be had only while their group is loaded. Asynchronous calls
 * report through Record into a shared Outcome, whose counters show how often each handler ran.
 * Their later callbacks come only when a test steps the game.
 */
#include "core/resources/ResourceManager.h"

#include <gmock/gmock.h>

#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/io/Files.h"
#include "tests/core/resources/ResourceFixture.h"

namespace {

using ::testing::ElementsAre;
using engine::AssetType;
using engine::TextAsset;
using vhtest::Outcome;
using vhtest::Record;

class ResourceManagerTest : public vhtest::ResourceFixture {
 protected:
  std::string ShippedText(const std::string& group, const std::string& name) {
    std::shared_ptr<TextAsset> asset = manager->CreateResource<TextAsset>(name, group);
    return asset ? asset->text() : std::string("<none>");
  }
};

struct FileChoiceCase {
  const char* name;
  bool downloaded;
  bool validMarker;
  const char* expectedText;
  const char* expectedLog;
};

// Both copies hold an asset of the same name with different text, so the text read back shows
// which file was opened. A download with a wrong marker loses to the shipped file.
TEST_F(ResourceManagerTest, VerifiedDownloadWinsOverTheShippedBundle) {
  const FileChoiceCase cases[] = {
      {"verified download", true, true, "downloaded", "assetbundle in persistent: "},
      {"download whose marker does not match", true, false, "shipped", "assetbundle in streaming: "},
      {"nothing downloaded", false, false, "shipped", "assetbundle in streaming: "},
  };
  for (const FileChoiceCase& c : cases) {
    std::filesystem::remove_all(packages());
    std::filesystem::create_directories(packages());
    WriteBundle(streaming() / "tables", {{"Which", AssetType::Text, "shipped"}});
    if (c.downloaded) WriteDownloaded("tables", {{"Which", AssetType::Text, "downloaded"}}, c.validMarker);
    log.Clear();

    ASSERT_TRUE(manager->LoadAssetBundle("tables")) << c.name;
    EXPECT_EQ(ShippedText("tables", "Which"), c.expectedText) << c.name;
    EXPECT_EQ(log.Count(c.expectedLog), 1) << c.name;
    // The std::string makes this compare characters; two const char pointers would compare
    // addresses.
    if (c.downloaded && c.expectedLog == std::string("assetbundle in persistent: ")) {
      EXPECT_TRUE(log.Contains("assetbundle in persistent: " + (packages() / "tables").string())) << c.name;
    }
    // Loading a group that is still loaded is refused, so without this release the next case would
    // fail its ASSERT_TRUE.
    manager->ReleaseAssetBundle("tables");
  }
}

// The list is written after ui_home was first asked for, so a manager that kept its first "no"
// would fail here. A group missing from the list, such as scenes_1, still exists once its file is
// there.
TEST_F(ResourceManagerTest, ShippedListOrAFileTellsWhetherAGroupExists) {
  EXPECT_FALSE(manager->HasAssetBundle("ui_home"));  // no list, no file
  ASSERT_TRUE(engine::files::WriteAtomic((streaming() / "streamingfiles.json").string(), R"({"UI_Home": 1})"));
  EXPECT_TRUE(manager->HasAssetBundle("ui_home"));
  EXPECT_TRUE(manager->HasAssetBundle("ui_HOME"));
  EXPECT_FALSE(manager->HasAssetBundle("scenes_1"));
  WriteBundle(streaming() / "scenes_1", {{"A", AssetType::Text, "a"}});
  EXPECT_TRUE(manager->HasAssetBundle("scenes_1"));
}

// The file name on disk is all lower case, so ui_Home has to be lowered before the file is opened.
// Asset names keep their case: the listing gives Title.
TEST_F(ResourceManagerTest, GroupNamesAreMatchedInLowerCaseEverywhere) {
  WriteBundle(streaming() / "ui_home", {{"Title", AssetType::Text, "home"}});
  ASSERT_TRUE(manager->LoadAssetBundle("ui_Home"));
  EXPECT_TRUE(manager->AsssetBundleLoaded("ui_home"));
  EXPECT_TRUE(manager->AsssetBundleLoaded("UI_HOME"));
  EXPECT_EQ(ShippedText("ui_home", "Title"), "home");
  EXPECT_THAT(manager->GetAllAssetNames("Ui_Home"), ElementsAre("Title"));
  manager->ReleaseAssetBundle("UI_home");
  EXPECT_FALSE(manager->AsssetBundleLoaded("ui_Home"));
}

// No frame is stepped between the requests and the checks, so both asynchronous calls must run
// their error handlers before they return, exactly once for each bad name.
TEST_F(ResourceManagerTest, GroupNamesThatAreNotPlainFileNamesAreRefused) {
  WriteBundle(packages() / "x", {{"A", AssetType::Text, "a"}});
  for (const char* group : {"../packages/x", "a/b", "", "..", "ui home", "c:\\x"}) {
    log.Clear();
    EXPECT_FALSE(manager->LoadAssetBundle(group)) << group;
    EXPECT_FALSE(manager->HasAssetBundle(group)) << group;
    auto loaded = std::make_shared<Outcome<std::string>>();
    manager->LoadAssetBundleAsync(group, Record<std::string>(loaded));
    auto asset = std::make_shared<Outcome<std::shared_ptr<TextAsset>>>();
    EXPECT_FALSE(manager->CreateResourceAsync<TextAsset>("A", group, Record<std::shared_ptr<TextAsset>>(asset)));
    EXPECT_EQ(loaded->errors, 1) << group;
    EXPECT_EQ(asset->errors, 1) << group;
    EXPECT_FALSE(log.Contains("assetbundle in")) << group;  // no path was ever made
  }
}

TEST_F(ResourceManagerTest, LoadingALoadedGroupAgainIsRefusedAndKeepsTheFirstBundle) {
  WriteBundle(streaming() / "tables", {{"Table", AssetType::Text, "first"}});
  ASSERT_TRUE(manager->LoadAssetBundle("tables"));
  // The file is replaced before any asset was read, so no cached asset can explain the text
  // "first": it comes from the bundle opened by the first load.
  WriteBundle(streaming() / "tables", {{"Table", AssetType::Text, "second"}});
  EXPECT_FALSE(manager->LoadAssetBundle("tables"));
  EXPECT_TRUE(log.Contains("assetbundle already loaded:tables"));
  EXPECT_EQ(ShippedText("tables", "Table"), "first");
}

// A failed load must not leave an entry behind, because the retry would then be refused as already
// loaded.
TEST_F(ResourceManagerTest, FailedLoadLeavesNoEntrySoTheGroupCanBeTriedAgain) {
  EXPECT_FALSE(manager->LoadAssetBundle("il"));
  EXPECT_FALSE(manager->AsssetBundleLoaded("il"));
  EXPECT_EQ(ShippedText("il", "Module"), "<none>");
  EXPECT_TRUE(log.Contains("Res not found. resName:Module groupName:il"));

  WriteBundle(streaming() / "il", {{"Module", AssetType::Bytes, "code"}});
  ASSERT_TRUE(manager->LoadAssetBundle("il"));
  EXPECT_EQ(ShippedText("il", "Module"), "code");
}

TEST_F(ResourceManagerTest, ReleasedGroupHasNoResourcesLeft) {
  WriteBundle(streaming() / "tables", {{"Table", AssetType::Text, "t"}});
  ASSERT_TRUE(manager->LoadAssetBundle("tables"));
  // Creating the asset before the release means the null result further down also shows that a
  // cached asset is not handed out once its group is gone.
  ASSERT_NE(manager->CreateResource<TextAsset>("Table", "tables"), nullptr);
  manager->ReleaseAssetBundle("tables");
  log.Clear();
  EXPECT_EQ(manager->CreateResource<TextAsset>("Table", "tables"), nullptr);
  EXPECT_EQ(log.Count("Res not found. resName:Table groupName:tables"), 1);
  EXPECT_TRUE(manager->GetAllAssetNames("tables").empty());
  manager->ReleaseAssetBundle("tables");
  EXPECT_TRUE(log.Contains("assetbundle does not exist:tables"));
}

// The log line names the type that is held, not the one asked for. The refused request must
// neither replace nor drop the cached entry, so the last call returns the first pointer.
TEST_F(ResourceManagerTest, AskingForAnotherTypeWarnsAndTheCacheKeepsTheFirst) {
  WriteBundle(streaming() / "ui_home", {{"Door", AssetType::Template, TemplateJson("Door")}});
  ASSERT_TRUE(manager->LoadAssetBundle("ui_home"));
  std::shared_ptr<engine::TemplateAsset> door = manager->CreateResource<engine::TemplateAsset>("Door", "ui_home");
  ASSERT_NE(door, nullptr);
  log.Clear();
  EXPECT_EQ(manager->CreateResource<TextAsset>("Door", "ui_home"), nullptr);
  EXPECT_EQ(log.Count("GetResource type error. template"), 1);
  EXPECT_EQ(manager->CreateResource<engine::TemplateAsset>("Door", "ui_home"), door);
}

TEST_F(ResourceManagerTest, CachedAssetArrivesExactlyOnceOneFrameLater) {
  WriteBundle(streaming() / "ui_home", {{"Title", AssetType::Text, "home"}});
  ASSERT_TRUE(manager->LoadAssetBundle("ui_home"));
  std::shared_ptr<TextAsset> cached = manager->CreateResource<TextAsset>("Title", "ui_home");
  ASSERT_NE(cached, nullptr);

  auto outcome = std::make_shared<Outcome<std::shared_ptr<TextAsset>>>();
  EXPECT_TRUE(manager->CreateResourceAsync<TextAsset>("Title", "ui_home", Record<std::shared_ptr<TextAsset>>(outcome)));
  // Still zero although the asset is cached: the handler runs in the next frame, not inside the
  // request. The three extra frames below would expose a request that stays queued and fires
  // again.
  EXPECT_EQ(outcome->finishes, 0);
  game.Step();
  EXPECT_EQ(outcome->finishes, 1);
  EXPECT_EQ(outcome->result, cached);
  game.StepFrames(3);
  EXPECT_EQ(outcome->finishes, 1);
  EXPECT_EQ(outcome->errors, 0);
}

TEST_F(ResourceManagerTest, AsynchronousAssetLoadFinishesAndIsCached) {
  WriteBundle(streaming() / "ui_home", {{"Title", AssetType::Text, "home"}});
  ASSERT_TRUE(manager->LoadAssetBundle("ui_home"));
  auto outcome = std::make_shared<Outcome<std::shared_ptr<TextAsset>>>();
  EXPECT_TRUE(manager->CreateResourceAsync<TextAsset>("Title", "ui_home", Record<std::shared_ptr<TextAsset>>(outcome)));
  game.StepFrames(4);
  ASSERT_EQ(outcome->finishes, 1);
  ASSERT_NE(outcome->result, nullptr);
  EXPECT_EQ(outcome->result->text(), "home");
  EXPECT_EQ(manager->CreateResource<TextAsset>("Title", "ui_home"), outcome->result);

  // An unknown asset in a loaded group is accepted and finishes with null, unlike a request for an
  // unloaded group, which returns false and calls the error handler.
  auto missing = std::make_shared<Outcome<std::shared_ptr<TextAsset>>>();
  EXPECT_TRUE(manager->CreateResourceAsync<TextAsset>("Nope", "ui_home", Record<std::shared_ptr<TextAsset>>(missing)));
  game.StepFrames(4);
  EXPECT_EQ(missing->finishes, 1);
  EXPECT_EQ(missing->result, nullptr);
}

// The group was never loaded. The error handler has run by the time the call returns, and the two
// frames stepped afterwards show that no late finish or second error follows.
TEST_F(ResourceManagerTest, AsynchronousAssetRequestThatCannotStartStillCallsItsErrorHandler) {
  auto outcome = std::make_shared<Outcome<std::shared_ptr<TextAsset>>>();
  EXPECT_FALSE(manager->CreateResourceAsync<TextAsset>("Title", "ui_home", Record<std::shared_ptr<TextAsset>>(outcome)));
  EXPECT_EQ(outcome->errors, 1);
  EXPECT_EQ(outcome->error, "Res not found. resName:Title groupName:ui_home");
  EXPECT_TRUE(log.Contains("Res not found. resName:Title groupName:ui_home"));
  game.StepFrames(2);
  EXPECT_EQ(outcome->finishes, 0);
  EXPECT_EQ(outcome->errors, 1);
}

TEST_F(ResourceManagerTest, AsynchronousBundleLoadReportsProgressThenFinishes) {
  WriteBundle(streaming() / "scenes_global", {{"RadarEffect", AssetType::Template, TemplateJson("RadarEffect")}});
  auto outcome = std::make_shared<Outcome<std::string>>();
  manager->LoadAssetBundleAsync("scenes_global", Record<std::string>(outcome));
  EXPECT_FALSE(manager->AsssetBundleLoaded("scenes_global"));
  game.StepFrames(6);
  EXPECT_EQ(outcome->finishes, 1);
  EXPECT_EQ(outcome->result, "scenes_global");
  EXPECT_GE(outcome->progresses, 1);
  EXPECT_TRUE(manager->AsssetBundleLoaded("scenes_global"));
}

// Unlike the synchronous call, which returns false for a loaded group, this one counts as a
// success: it logs the same line and finishes one frame later.
TEST_F(ResourceManagerTest, AsynchronousLoadOfALoadedGroupStillCallsBackNextFrame) {
  WriteBundle(streaming() / "ui_global", {{"A", AssetType::Text, "a"}});
  ASSERT_TRUE(manager->LoadAssetBundle("ui_global"));
  auto outcome = std::make_shared<Outcome<std::string>>();
  manager->LoadAssetBundleAsync("ui_global", Record<std::string>(outcome));
  EXPECT_TRUE(log.Contains("assetbundle already loaded:ui_global"));
  EXPECT_EQ(outcome->finishes, 0);
  game.Step();
  EXPECT_EQ(outcome->finishes, 1);
}

// Both requests are made before any frame runs, so the second arrives while the first is pending.
// Its different spelling must still lead to the same group, and each caller gets its own finish.
TEST_F(ResourceManagerTest, TwoAsynchronousLoadsOfOneGroupShareTheLoad) {
  WriteBundle(streaming() / "scenes_1", {{"A", AssetType::Text, "a"}});
  auto first = std::make_shared<Outcome<std::string>>();
  auto second = std::make_shared<Outcome<std::string>>();
  manager->LoadAssetBundleAsync("scenes_1", Record<std::string>(first));
  manager->LoadAssetBundleAsync("SCENES_1", Record<std::string>(second));
  game.StepFrames(6);
  EXPECT_EQ(first->finishes, 1);
  EXPECT_EQ(second->finishes, 1);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
}

TEST_F(ResourceManagerTest, AsynchronousLoadOfAMissingFileFailsAndLeavesTheGroupUnloaded) {
  auto outcome = std::make_shared<Outcome<std::string>>();
  manager->LoadAssetBundleAsync("scenes_2", Record<std::string>(outcome));
  game.StepFrames(6);
  EXPECT_EQ(outcome->finishes, 0);
  ASSERT_EQ(outcome->errors, 1);
  const std::string expected =
      "No exist to assetBundle: " + (streaming() / "scenes_2").string() + ", groupName:scenes_2";
  EXPECT_EQ(outcome->error, expected);
  EXPECT_TRUE(log.Contains(expected));
  EXPECT_FALSE(manager->AsssetBundleLoaded("scenes_2"));
}

}  // namespace
