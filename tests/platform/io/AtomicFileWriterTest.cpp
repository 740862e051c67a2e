// The atomic writer off the main thread (failures kept, not logged) and the clean-up of the
// temporaries a killed write leaves.
#include "platform/io/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/PosixFileSystem.h"
#include "tests/platform/io/ScratchFolder.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::files::AtomicFileWriter;

// The tests work in a scratch folder of their own. dir refers to a member of folder, so it has to
// stay declared after it.
class AtomicFileWriterTest : public ::testing::Test {
 protected:
  iotest::ScratchFolder folder{"vh_atomic_"};
  const fs::path& dir = folder.path;
};

// Every rename fails as on a read-only folder.
class NoRenames final : public engine::files::PosixFileSystem {
 public:
  // The return value alone gives no reason; errno carries it, and the writer turns it into its
  // error text. The other operations stay real, so a temporary file is truly written before the
  // rename fails.
  bool Rename(const fs::path&, const fs::path&) override {
    errno = EROFS;
    return false;
  }
};

TEST_F(AtomicFileWriterTest, AWriterGivenItsFileSystemKeepsItsFailureForTheCallerAndLogsNothing) {
  vhtest::LogCapture log;
  AtomicFileWriter writer(dir / "save.dat", std::make_shared<NoRenames>());
  ASSERT_TRUE(writer.Begin());
  ASSERT_TRUE(writer.Write("text"));
  // Beginning and writing succeeded, so the error can only come from the commit below.
  EXPECT_TRUE(writer.error().empty());
  EXPECT_FALSE(writer.Commit());
  // The end of the message is the system's own text for EROFS.
  EXPECT_EQ(writer.error(), "Failed to replace " + (dir / "save.dat").string() + ": Read-only file system");
  EXPECT_EQ(log.lines().size(), 0u);
  EXPECT_FALSE(fs::exists(dir / "save.dat"));
  // The writer is still alive at this point, so the failed commit itself has removed the
  // temporary.
  EXPECT_TRUE(fs::is_empty(dir)) << "the temporary file went";
}

TEST_F(AtomicFileWriterTest, OnlyTheWritersOwnTemporariesOfThatFileAreRemoved) {
  // A temporary is named after its file, then a dot, a tag of six lower-case letters or digits,
  // and ".tmp". The rows miss that pattern in one respect at a time, or match it for another file.
  const struct {
    const char* name;
    bool folder;
    bool removed;
  } entries[] = {
      {"alice.dat.k3x9qa.tmp", false, true},
      {"alice.dat.000000.tmp", false, true},
      {"alice.dat", false, false},
      {"alice.dat.bak", false, false},
      {"alice.dat.K3X9QA.tmp", false, false},   // not the writer's letters
      {"alice.dat.k3x9q.tmp", false, false},    // a tag too short
      {"alice.dat.k3x9qab.tmp", false, false},  // a tag too long
      {"alice.dat.k3-9qa.tmp", false, false},
      {"alice.dat.server.k3x9qa.tmp", false, false},  // another file's temporary
      {"bob.dat.k3x9qa.tmp", false, false},
      {"xalice.dat.k3x9qa.tmp", false, false},
      {"alice.dat.k3x9qa.tmp.old", false, false},
      {"alice.dat.q7w2e1.tmp", true, false},  // a folder of that name is not the writer's
  };
  for (const auto& entry : entries) {
    if (entry.folder) fs::create_directories(dir / entry.name);
    else std::ofstream(dir / entry.name) << "x";
  }
  // The same name one folder deeper has to survive, which shows that the search does not descend.
  fs::create_directories(dir / "sub");
  std::ofstream(dir / "sub" / "alice.dat.k3x9qa.tmp") << "x";

  std::vector<fs::path> removed = AtomicFileWriter::RemoveStrayTemporaries(dir / "alice.dat");
  // The order in which a folder lists its entries is unspecified, so the result is sorted before
  // it is compared.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<fs::path>{dir / "alice.dat.000000.tmp", dir / "alice.dat.k3x9qa.tmp"}));
  for (const auto& entry : entries) EXPECT_EQ(fs::exists(dir / entry.name), !entry.removed) << entry.name;
  EXPECT_TRUE(fs::exists(dir / "sub" / "alice.dat.k3x9qa.tmp")) << "only beside the file";
  // A folder that does not exist gives an empty list, so a caller can clean up before anything was
  // saved.
  EXPECT_TRUE(AtomicFileWriter::RemoveStrayTemporaries(dir / "missing" / "alice.dat").empty());
}

TEST_F(AtomicFileWriterTest, ATemporaryNameItMakesIsOneItWouldRemove) {
  // Begun and never committed: the temporary stays only because the process "dies" here.
  auto writer = std::make_unique<AtomicFileWriter>(dir / "alice.dat");
  ASSERT_TRUE(writer->Begin());
  std::vector<fs::path> made;
  for (const auto& entry : fs::directory_iterator(dir)) made.push_back(entry.path());
  // The folder was empty, so the single entry is the temporary that Begin made under a random or
  // otherwise unknown name.
  ASSERT_EQ(made.size(), 1u);
  const fs::path kept = dir / "kept";
  // Copied aside while the writer lives and renamed back once it is gone, so the file lies there
  // as a killed process would leave it, whatever the destructor does with the original.
  fs::copy_file(made[0], kept);
  writer.reset();
  fs::rename(kept, made[0]);
  // Ties the making of names to the matching of them: a changed tag length or alphabet on one side
  // alone fails here.
  EXPECT_EQ(AtomicFileWriter::RemoveStrayTemporaries(dir / "alice.dat"), std::vector<fs::path>{made[0]});
}

}  // namespace
