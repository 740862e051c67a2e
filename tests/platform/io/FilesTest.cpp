#include "platform/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("vh_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(FilesTest, WriteAtomicReplacesWholeFileAndLeavesNoTemporary) {
  auto path = dir / "save.dat";
  ASSERT_TRUE(engine::files::WriteAtomic(path, "first version"));
  ASSERT_TRUE(engine::files::WriteAtomic(path, "v2"));
  EXPECT_EQ(engine::files::ReadAll(path).value_or(""), "v2");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(FilesTest, FailedWriteKeepsPreviousFile) {
  auto path = dir / "save.dat";
  ASSERT_TRUE(engine::files::WriteAtomic(path, "old"));
  // The temporary name is taken by a folder, so the write cannot start.
  std::filesystem::create_directories(dir / "save.dat.tmp");
  EXPECT_FALSE(engine::files::WriteAtomic(path, "new"));
  EXPECT_EQ(engine::files::ReadAll(path).value_or(""), "old");
}

TEST_F(FilesTest, ReadAllOfMissingFileIsEmpty) { EXPECT_FALSE(engine::files::ReadAll(dir / "none").has_value()); }

}  // namespace
