/*
 * Saves, reads and moves aside real files through engine::files, checking contents, error texts
 * and what is left in the folder. Each test works in a folder of its own. The second half puts a
 * ScriptedFileSystem under WriteAtomic with SetFileSystem: it notes the steps of a save in order
 * and can fail one named step, so the tests see both the order and that a broken save keeps the
 * old file.
 */
#include "platform/io/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/PosixFileSystem.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("vh_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    // A process id can come round again, so a folder left by a run that broke off is cleared
    // first; some tests count the entries and need an empty start.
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

// What may lie in the folder from before: a stale temporary file of the old fixed name (even
// a folder), or a planted link there pointing at another file. None may stop the save or be
// written through.
TEST_F(FilesTest, LeftoversAndPlantedLinksNeitherStopTheSaveNorAreWrittenThrough) {
  auto path = dir / "save.dat";
  auto victim = dir / "victim";
  ASSERT_TRUE(engine::files::WriteAtomic(victim, "keep me"));
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  const std::vector<Case> cases = {
      {"stale folder", [&] { std::filesystem::create_directories(dir / "save.dat.tmp"); }},
      {"stale file", [&] { std::ofstream(dir / "save.dat.tmp") << "half"; }},
      {"planted link", [&] { std::filesystem::create_symlink(victim, dir / "save.dat.tmp"); }},
  };
  for (const auto& c : cases) {
    // remove_all takes a folder, a file or a link alike, and of a link only the link itself, so
    // victim outlives the change from one case to the next.
    std::filesystem::remove_all(dir / "save.dat.tmp");
    c.plant();
    ASSERT_TRUE(engine::files::WriteAtomic(path, "old")) << c.name;
    EXPECT_TRUE(engine::files::WriteAtomic(path, std::string("new ") + c.name)) << c.name;
    EXPECT_EQ(engine::files::ReadAll(path).value_or(""), std::string("new ") + c.name) << c.name;
    EXPECT_EQ(engine::files::ReadAll(victim).value_or(""), "keep me") << c.name;
  }
}

TEST_F(FilesTest, SymlinkedTargetIsRefusedAndItsTargetKept) {
  auto real = dir / "real.dat";
  auto link = dir / "link.dat";
  ASSERT_TRUE(engine::files::WriteAtomic(real, "real"));
  std::filesystem::create_symlink(real, link);
  // A plain rename onto link.dat would replace the link, and writing through it would change
  // real.dat; the two checks below rule out both.
  EXPECT_FALSE(engine::files::WriteAtomic(link, "replaced"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(engine::files::ReadAll(real).value_or(""), "real");
}

TEST_F(FilesTest, ReadingAFolderIsAnErrorNamingThePathNotAnEmptyFile) {
  std::filesystem::create_directories(dir / "settings.dat");
  engine::files::ReadResult read = engine::files::ReadFile(dir / "settings.dat");
  EXPECT_FALSE(read.bytes.has_value());
  EXPECT_FALSE(read.missing);
  EXPECT_EQ(read.error, "Failed to read " + (dir / "settings.dat").string() + ": Is a directory");
  EXPECT_FALSE(engine::files::ReadAll(dir / "settings.dat").has_value());

  // A path with nothing there gets an error text too, so the missing flag is what tells it from
  // one that cannot be read.
  engine::files::ReadResult missing = engine::files::ReadFile(dir / "none");
  EXPECT_TRUE(missing.missing);
  EXPECT_EQ(missing.error, "Failed to read " + (dir / "none").string() + ": No such file or directory");
}

TEST_F(FilesTest, MoveAsideNumbersTheCopiesAndNeverReplacesOne) {
  auto file = dir / "store.dat";
  std::vector<std::string> kept;
  for (const char* content : {"first", "second", "third"}) {
    // MoveAside took the file on the pass before, so it is written anew. The taken names push the
    // number up: .damaged on the first pass, .damaged.1 on the second, .damaged.2 on the third.
    ASSERT_TRUE(engine::files::WriteAtomic(file, content));
    std::string error;
    auto aside = engine::files::MoveAside(file, ".damaged", error);
    ASSERT_TRUE(aside.has_value()) << error;
    kept.push_back(aside->filename().string());
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"store.dat.damaged", "store.dat.damaged.1", "store.dat.damaged.2"}));
  EXPECT_EQ(engine::files::ReadAll(dir / "store.dat.damaged").value_or(""), "first");
  EXPECT_EQ(engine::files::ReadAll(dir / "store.dat.damaged.2").value_or(""), "third");
  EXPECT_FALSE(std::filesystem::exists(file));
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
  // The real close runs first, so the handle is released even when this step is told to fail. The
  // other scripted steps skip the real work on failure.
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
  // Notes the name before comparing it, so a failed step is in the list as well. errno is set as a
  // failing system call would leave it, for code that builds its message from it.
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
    // The setting is made through a free function and outlives the fixture, so null is passed here
    // to keep this script out of later tests.
    engine::files::SetFileSystem(nullptr);
    FilesTest::TearDown();
  }
  std::shared_ptr<ScriptedFileSystem> scripted = std::make_shared<ScriptedFileSystem>();
};

TEST_F(FileSystemSeamTest, SyncsBeforeRenameAndSyncsTheFolderAfter) {
  ASSERT_TRUE(engine::files::WriteAtomic(dir / "a.dat", "x"));
  // Without the sync before the rename, a power loss could leave the new name on data that did not
  // reach the disk; the folder sync then makes the rename itself last. The exact list also shows
  // that a good save calls no remove.
  EXPECT_EQ(scripted->steps, (std::vector<std::string>{"create", "write", "sync", "close", "rename", "sync folder"}));
}

TEST_F(FileSystemSeamTest, FailureAtAnyStepBeforeTheRenameKeepsTheOldFile) {
  auto path = dir / "save.dat";
  ASSERT_TRUE(engine::files::WriteAtomic(path, "old"));
  // The folder sync is left out: by then the new content already has the name, so the old file can
  // no longer be kept.
  for (const char* step : {"create", "write", "sync", "close", "rename"}) {
    scripted->failAt = step;
    EXPECT_FALSE(engine::files::WriteAtomic(path, "new")) << step;
    EXPECT_EQ(engine::files::ReadAll(path).value_or(""), "old") << step;
    // Nothing is left beside the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1) << step;
  }
}

}  // namespace
