/*
 * Runs the table manager against a real asset bundle on disk instead of texts in memory. The
 * fixture writes two tables into a bundle, points the application's paths at its folder, and
 * starts the resource manager before the table manager. The tests then read through both to see
 * when the bundle is loaded and that parsed tables outlast it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/config/TableManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

class BundleTablesTest : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  BundleTablesTest() : mFolder(fs::temp_directory_path() / ("vh_bundle_tables_" + std::to_string(::getpid()))) {
    fs::create_directories(mFolder);
    engine::BundleWriter writer;
    writer.Add("Table", engine::AssetType::Text, R"({"Setting": {"StaminaMax": "40"}})");
    writer.Add("ResourceGroup", engine::AssetType::Text, R"({"scenes_1": {"Download": "1"}})");
    writer.Write((mFolder / "tables").string());
    // Both paths are set before the managers are created, so their Initial calls already see this
    // folder.
    engine::Application::SetStreamingAssetsPath(mFolder.string());
    engine::Application::SetPersistentDataPath((mFolder / "persistent").string());
    engine::GameObject* global = engine::GameObject::Create("Global");
    resources = global->AddComponent<vh::ResourceManager>();
    tables = global->AddComponent<vh::TableManager>();
    // The resource manager goes first because the table manager loads and releases its bundle
    // through it.
    resources->Initial();
    tables->Initial();
  }
  ~BundleTablesTest() override { fs::remove_all(mFolder); }

  // Members are built before the constructor body runs, so the game is there before the first
  // GameObject::Create.
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vh::ResourceManager* resources = nullptr;
  vh::TableManager* tables = nullptr;

 private:
  fs::path mFolder;
};

TEST_F(BundleTablesTest, TablesComeFromTheTablesBundleUntilRelease) {
  EXPECT_TRUE(resources->AsssetBundleLoaded("tables"));
  // The lower-case name finds the asset stored as "Table": table names match without regard to
  // case.
  engine::JsonData* setting = tables->GetSheet("table", "Setting");
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ((*setting)["StaminaMax"].GetString(), "40");
  EXPECT_NE(tables->GetTable("RESOURCEGROUP"), nullptr);
  EXPECT_EQ(tables->GetTable("Ghost"), nullptr);

  tables->Release();
  EXPECT_FALSE(resources->AsssetBundleLoaded("tables"));
  // Parsed tables stay for the run.
  EXPECT_EQ(tables->GetSheet("Table", "Setting"), setting);
}

TEST_F(BundleTablesTest, EachTableParsesWholeWhetherInflatedOrAlreadyLoadedAsAnAsset) {
  // Loaded as an asset first, this one is read from that asset; "Table", read before it, is
  // the longer text, so a read that kept the tail of the one before would not parse.
  ASSERT_NE(resources->CreateResource<engine::TextAsset>("ResourceGroup", "tables"), nullptr);
  ASSERT_NE(tables->GetTable("Table"), nullptr);
  engine::JsonData* group = tables->GetSheet("ResourceGroup", "scenes_1");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ((*group)["Download"].GetString(), "1");
  EXPECT_EQ(group->Count(), 1u);
}

}  // namespace
