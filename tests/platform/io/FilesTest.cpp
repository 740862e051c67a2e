#include "platform/io/Files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/PosixFileSystem.h"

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

namespace {

using engine::files::PosixFileSystem;

// Real file operations that record their order and can stop before a chosen step, as a crash would.
class ScriptedFileSystem : public PosixFileSystem {
 public:
  std::string failAt;
  std::vector<std::string> steps;

  int CreateTemp(const std::filesystem::path& path) override {
    return Step("create") ? PosixFileSystem::CreateTemp(path) : -1;
  }
  bool Write(int handle, std::string_view data) override { return Step("write") && PosixFileSystem::Write(handle, data); }
  bool FlushSync(int handle) override { return Step("sync") && PosixFileSystem::FlushSync(handle); }
  bool Close(int handle) override { return PosixFileSystem::Close(handle) && Step("close"); }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Step("rename") && PosixFileSystem::Rename(from, to);
  }
  void SyncFolder(const std::filesystem::path& folder) override {
    if (Step("sync folder")) PosixFileSystem::SyncFolder(folder);
  }
  void Remove(const std::filesystem::path& path) override {
    steps.push_back("remove");
    PosixFileSystem::Remove(path);
  }

 private:
  bool Step(const std::string& name) {
    steps.push_back(name);
    if (name != failAt) return true;
    errno = EIO;
    return false;
  }
};

class FileSystemSeamTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    engine::files::SetFileSystem(scripted);
  }
  void TearDown() override {
    engine::files::SetFileSystem(nullptr);
    FilesTest::TearDown();
  }
  std::shared_ptr<ScriptedFileSystem> scripted = std::make_shared<ScriptedFileSystem>();
};

TEST_F(FileSystemSeamTest, SyncsBeforeRenameAndSyncsTheFolderAfter) {
  ASSERT_TRUE(engine::files::WriteAtomic(dir / "a.dat", "x"));
  EXPECT_EQ(scripted->steps, (std::vector<std::string>{"create", "write", "sync", "close", "rename", "sync folder"}));
}

TEST_F(FileSystemSeamTest, FailureAtAnyStepBeforeTheRenameKeepsTheOldFile) {
  auto path = dir / "save.dat";
  ASSERT_TRUE(engine::files::WriteAtomic(path, "old"));
  for (const char* step : {"create", "write", "sync", "close", "rename"}) {
    scripted->failAt = step;
    EXPECT_FALSE(engine::files::WriteAtomic(path, "new")) << step;
    EXPECT_EQ(engine::files::ReadAll(path).value_or(""), "old") << step;
    EXPECT_FALSE(std::filesystem::exists(dir / "save.dat.tmp")) << step;
  }
}

}  // namespace
