/*
 * Runs the vhtool program's manifest command on a folder of packages, then feeds the result to the
 * client's own ResourceInfo to show that both sides agree on length and digest.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/resources/BackendDownloadManager.h"
#include "core/storage/MD5Utility.h"
#include "platform/io/Files.h"

namespace {

namespace fs = std::filesystem;
using vh::BackendDownloadManager;

TEST(VhtoolManifest, ListsEveryPackageWithTheDigestTheClientAccepts) {
  // The process id keeps parallel runs out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("vh_vhtool_manifest_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::string big(4 * 1024 * 1024, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 % 251);
  ASSERT_TRUE(engine::files::WriteAtomic(folder / "scenes_big", big));
  ASSERT_TRUE(engine::files::WriteAtomic(folder / "il", "small code"));
  // Neither this .info file nor the name with a space below may be listed, which leaves two
  // entries.
  ASSERT_TRUE(engine::files::WriteAtomic(folder / "il.info", "{}"));
  ASSERT_TRUE(engine::files::WriteAtomic(folder / "bad name", "x"));
  fs::path out = folder / "packageinfo.json";
  std::string command = std::string(VHTOOL_PATH) + " manifest " + folder.string() + " " + out.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // A missing file is parsed as null, so the size check fails cleanly instead of the parser
  // throwing.
  auto manifest = nlohmann::ordered_json::parse(engine::files::ReadAll(out).value_or("null"));
  const auto& list = manifest["filelist"];
  ASSERT_EQ(list.size(), 2u);
  // The ordered type keeps the order of the file: il comes first although scenes_big was written
  // first.
  EXPECT_EQ(list.begin().key(), "il");
  EXPECT_EQ(list["scenes_big"]["len"], big.size());
  EXPECT_EQ(list["scenes_big"]["md5"], vh::MD5Utility::GetFastMD5HashFromFile(folder / "scenes_big", 200).value());
  // At 4 MiB the fast digest and the full one differ, so a tool that hashed the whole file would
  // be caught.
  EXPECT_NE(list["scenes_big"]["md5"], vh::MD5Utility::GetMD5HashFromFile(folder / "scenes_big").value());

  BackendDownloadManager::ResourceInfo info("scenes_big", list["scenes_big"]["len"].get<std::int64_t>(),
                                            list["scenes_big"]["md5"].get<std::string>(), folder.string() + "/", true);
  EXPECT_EQ(info.CheckFile(), BackendDownloadManager::DownloadState::Finished);
  fs::remove_all(folder);
}

}  // namespace
