/*
 * Packs a four-byte table into a real bundle on disk, starts the resource manager and then the
 * random manager, and checks that the bundle ends up in the table that GameRandom shares
 * statically. The bundle must be released after the load, and a second start must leave it alone.
 */
#include "core/util/GameRandomManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/resources/ResourceManager.h"
#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

TEST(GameRandomManagerTest, LoadsTheTableFromItsBundleAndReleasesTheBundle) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  const fs::path folder = fs::temp_directory_path() / ("vh_gamerandom_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  engine::BundleWriter writer;
  // The explicit length of 4 is needed because the second byte is zero, where a plain C string
  // would end. Pairs are low byte first: 05 00 gives 5 and ff 7f gives 32767.
  writer.Add("RandomArray", engine::AssetType::Bytes, std::string("\x05\x00\xff\x7f", 4));
  writer.Write((folder / "gamerandom").string());
  engine::Application::SetStreamingAssetsPath(folder.string());
  engine::Application::SetPersistentDataPath((folder / "persistent").string());

  engine::GameObject* global = engine::GameObject::Create("Global");
  auto* resources = global->AddComponent<vh::ResourceManager>();
  auto* random = global->AddComponent<vh::GameRandomManager>();
  resources->Initial();
  random->Initial();

  EXPECT_EQ(vh::GameRandom::RandomArray(), (std::vector<std::uint16_t>{5, 32767}));
  EXPECT_FALSE(resources->AsssetBundleLoaded("gamerandom"));
  // Loaded once per run: a second start-up does not touch the bundle.
  log.Clear();
  random->Initial();
  EXPECT_FALSE(log.Contains("assetbundle in"));

  // The table is static and outlives this test, so it is emptied here.
  vh::GameRandom::LoadRandomArray({});
  fs::remove_all(folder);
}

}  // namespace
