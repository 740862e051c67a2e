/*
 * Saves short texts through the encrypted and the plain file class, loads them back, and checks
 * what each gives for absent, altered or unwritable files. Every case works in its own scratch
 * folder, and the interrupted save swaps in a file system whose rename always fails.
 */
#include "core/storage/StringEncryptFile.h"

#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "StorageTestSupport.h"

namespace {

using vh::StringEncryptFile;

class StringEncryptFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Path() const { return folder.Path() / "player.sav"; }
  storagetest::ScratchFolder folder;
  StringEncryptFile file{"player password"};
};

TEST_F(StringEncryptFileTest, SaveAppendsALineEndAndLoadGivesItBack) {
  ASSERT_TRUE(file.Save(Path(), "abc"));
  EXPECT_EQ(file.Load(Path()), "abc\n");
  // The literal is split because a hex escape takes in every hex digit after it, and the b of bom
  // is one.
  ASSERT_TRUE(file.Save(Path(), "\xEF\xBB\xBF" "bom"));
  EXPECT_EQ(file.Load(Path()), "bom\n");  // a leading byte-order mark is not part of the text
}

TEST_F(StringEncryptFileTest, MissingDamagedOrForeignFilesGiveNoText) {
  EXPECT_EQ(file.Load(Path()), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(Path()));
  ASSERT_TRUE(file.Save(Path(), "abc"));
  EXPECT_EQ(StringEncryptFile("other").Load(Path()), std::nullopt);
  std::string bytes = engine::files::ReadAll(Path()).value();
  // Flips one bit near the end; the length and the start of the file stay as they were.
  bytes[bytes.size() - 20] ^= 1;
  ASSERT_TRUE(engine::files::WriteAtomic(Path(), bytes));
  EXPECT_EQ(file.Load(Path()), std::nullopt);
}

TEST_F(StringEncryptFileTest, FailedSaveIsReportedAndKeepsThePreviousFile) {
  ASSERT_TRUE(file.Save(Path(), "old"));
  storagetest::ScopedLogCapture log;
  {
    storagetest::ScopedCrashBeforeRename crash;
    EXPECT_FALSE(file.Save(Path(), "new"));
  }
  EXPECT_EQ(file.Load(Path()), "old\n");
  EXPECT_FALSE(file.Save(folder.Path() / "no such folder" / "x.sav", "data"));
  EXPECT_TRUE(log.Log().Contains("StringEncryptFile error:"));
}

TEST(StringFile, RoundTripsAndMissingFileGivesNoText) {
  storagetest::ScratchFolder folder;
  vh::StringFile file;
  EXPECT_EQ(file.Load(folder.Path() / "none.txt"), std::nullopt);
  ASSERT_TRUE(file.Save(folder.Path() / "a.txt", "h\xC3\xA9llo"));
  // Unlike the encrypted form, plain text comes back with no line end added.
  EXPECT_EQ(file.Load(folder.Path() / "a.txt"), "h\xC3\xA9llo");
}

}  // namespace
