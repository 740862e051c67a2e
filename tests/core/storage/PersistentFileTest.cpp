// The plain key/value file and the clear settings store over it, checked against hand-built bytes.
#include "core/storage/PersistentFile.h"

#include <gtest/gtest.h>

#include "core/storage/BytesObject.h"
#include "core/storage/XmlPersistent.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "StorageTestSupport.h"

namespace {

using vh::PersistentFile;
using namespace std::string_literals;

// Count 2, then "a" = "1" and "key" = "<int>5</int>", in key order.
const std::string kTwoEntries = "\x02\x00\x00\x00"s "\x01" "a" "\x01" "1" "\x03" "key" "\x0c" "<int>5</int>";

// The base class supplies the data folder, and the stores are given only a file name, which they
// resolve inside it.
class PersistentFileTest : public storagetest::DataFolderTest {
 protected:
  std::filesystem::path FilePath() const { return folder.Path() / "plain.dat"; }
};

TEST_F(PersistentFileTest, WritesTheCountAndLengthPrefixedPairsByteForByte) {
  PersistentFile file("plain.dat");
  EXPECT_EQ(file.Path(), folder.Path() / "plain.dat");
  // The later key is set first, so the expected bytes also prove that entries are written in key
  // order. No save call follows: each change writes the file at once.
  ASSERT_TRUE(file.SetString("key", "<int>5</int>"));
  ASSERT_TRUE(file.SetString("a", "1"));
  EXPECT_EQ(engine::files::ReadAll(FilePath()), kTwoEntries);

  // A text of 200 bytes takes a two-byte count: 0xC8 0x01.
  ASSERT_TRUE(file.Clear());
  // A cleared file still holds its four-byte count of zero, unlike a newly created one, which is
  // empty.
  EXPECT_EQ(engine::files::ReadAll(FilePath()), "\x00\x00\x00\x00"s);
  // An empty key is allowed and takes a single zero byte as its prefix. The count for 200 is (200
  // & 0x7F) | 0x80 = 0xC8, then 200 >> 7 = 1.
  ASSERT_TRUE(file.SetString("", std::string(200, 'v')));
  EXPECT_EQ(engine::files::ReadAll(FilePath()), "\x01\x00\x00\x00"s "\x00"s "\xc8\x01"s + std::string(200, 'v'));
}

TEST_F(PersistentFileTest, ReadsHandBuiltBytesAndCreatesAMissingFile) {
  PersistentFile missing("plain.dat");
  missing.LoadPersistentData();
  EXPECT_TRUE(missing.PersistentData().empty());
  // Loading creates the missing file with no bytes at all, and an absent key then reads as empty
  // text.
  EXPECT_EQ(std::filesystem::file_size(FilePath()), 0u);
  EXPECT_EQ(missing.GetString("a"), "");

  ASSERT_TRUE(engine::files::WriteAtomic(FilePath(), kTwoEntries));
  // A new object is used so that the entries can come only from the bytes just written.
  PersistentFile file("plain.dat");
  file.LoadPersistentData();
  EXPECT_EQ(file.PersistentData(), (std::map<std::string, std::string>{{"a", "1"}, {"key", "<int>5</int>"}}));
  EXPECT_TRUE(file.HasKey("key"));
  ASSERT_TRUE(file.RemoveString("a"));
  EXPECT_EQ(engine::files::ReadAll(FilePath()), "\x01\x00\x00\x00"s "\x03" "key" "\x0c" "<int>5</int>");
}

TEST_F(PersistentFileTest, DamagedFilesKeepTheEntriesReadBeforeTheDamageAndLogIt) {
  struct Case {
    const char* name;
    std::string bytes;
    std::map<std::string, std::string> kept;
    const char* error;
  };
  // Entries are numbered from 0 in the messages. In the cut second entry the value claims 12 bytes
  // and 9 remain, so only the first entry is kept. A repeated key keeps its first value, "1". The
  // last case has five length bytes that all say another follows, while a 32-bit count fits in
  // five bytes, so the sixth is refused.
  const std::vector<Case> cases = {
      {"cut count", "\x02\x00"s, {}, "cut entry count"},
      {"negative count", "\xff\xff\xff\xff"s, {}, "negative entry count -1"},
      {"cut second entry", kTwoEntries.substr(0, kTwoEntries.size() - 3), {{"a", "1"}}, "entry 1 of 2 is cut short"},
      {"count beyond the entries", "\x03\x00\x00\x00"s + kTwoEntries.substr(4), {{"a", "1"}, {"key", "<int>5</int>"}},
       "entry 2 of 3 is cut short"},
      {"repeated key", "\x02\x00\x00\x00"s "\x01" "a" "\x01" "1" "\x01" "a" "\x01" "2", {{"a", "1"}},
       "repeated key in entry 1"},
      {"six-byte length", "\x01\x00\x00\x00"s "\x80\x80\x80\x80\x80\x01", {}, "entry 0 of 1 is cut short"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(engine::files::WriteAtomic(FilePath(), c.bytes));
    // Made anew for each case, so a message from an earlier case can't satisfy this one.
    storagetest::ScopedLogCapture log;
    PersistentFile file("plain.dat");
    file.LoadPersistentData();
    EXPECT_EQ(file.PersistentData(), c.kept) << c.name;
    EXPECT_TRUE(log.Log().Contains("Persistent file " + FilePath().string() + ": " + c.error)) << c.name;
  }
}

TEST_F(PersistentFileTest, FolderInItsPlaceAndEscapingNamesAreErrors) {
  // A directory under the file's name makes both reading and writing fail, without depending on
  // access rights.
  std::filesystem::create_directories(FilePath());
  {
    storagetest::ScopedLogCapture log;
    PersistentFile file("plain.dat");
    file.LoadPersistentData();
    EXPECT_TRUE(log.Log().Contains("Failed to read " + FilePath().string() + ": Is a directory"));
    EXPECT_FALSE(file.SetString("a", "1"));
  }
  storagetest::ScopedLogCapture log;
  // The name leads out of the data folder. Loading logs the refusal, saving fails, and the last
  // check shows that nothing appeared in the parent folder.
  PersistentFile escaping("../plain.dat");
  escaping.LoadPersistentData();
  EXPECT_TRUE(log.Log().Contains("Persistent file file name \"../plain.dat\" refused"));
  EXPECT_FALSE(escaping.SetString("a", "1"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "plain.dat"));
}

TEST_F(PersistentFileTest, XmlPersistentKeepsEachValuesXmlTextInTheFile) {
  {
    vh::XmlPersistent store("clear.dat");
    // An absent number reads as 0, so HasData is what tells it from a stored 0. An absent text
    // reads as nullopt.
    EXPECT_FALSE(store.HasData("Gold"));
    EXPECT_EQ(store.LoadDataInt("Gold"), 0);
    EXPECT_EQ(store.LoadDataString("Name"), std::nullopt);
    ASSERT_TRUE(store.SaveData<std::int32_t>("Gold", 5));
  }
  EXPECT_EQ(engine::files::ReadAll(folder.Path() / "clear.dat"), "\x01\x00\x00\x00"s "\x04" "Gold" "\x0c" "<int>5</int>");
  vh::XmlPersistent store("clear.dat");
  EXPECT_EQ(store.LoadDataInt("Gold"), 5);
  // The character < has a meaning in XML, so the text comes back whole only if it's escaped on
  // writing and restored on reading.
  ASSERT_TRUE(store.SaveData<std::string>("Name", "a<b"));
  ASSERT_TRUE(store.SaveData<bool>("On", true));
  // Each check opens a new store, so it sees what reached the file and not what the first store
  // holds in memory.
  EXPECT_EQ(vh::XmlPersistent("clear.dat").LoadDataString("Name"), "a<b");
  EXPECT_TRUE(vh::XmlPersistent("clear.dat").LoadDataBool("On"));
  ASSERT_TRUE(store.RemoveData("Gold"));
  EXPECT_FALSE(vh::XmlPersistent("clear.dat").HasData("Gold"));
  ASSERT_TRUE(store.Clear());
  EXPECT_EQ(engine::files::ReadAll(folder.Path() / "clear.dat"), "\x00\x00\x00\x00"s);
}

TEST(BytesObject, ReaderReadsIntegersAndPrefixedTextsAndStopsAtTheEnd) {
  // The integer is little-endian: 0x8000002A is -2147483648 + 42 = -2147483606, which also proves
  // that the sign is kept. It takes 4 bytes and "abc" with its prefix 4 more, so the short text
  // starts at 8.
  vh::BytesObject asset{"table", "\x2a\x00\x00\x80"s "\x03" "abc" "\x05" "ab"};
  vh::BinaryReader reader = asset.BinaryReader();
  EXPECT_EQ(reader.ReadInt32(), std::int32_t{-2147483606});
  EXPECT_EQ(reader.ReadString(), "abc");
  EXPECT_EQ(reader.ReadString(), std::nullopt);  // claims 5 bytes, 2 remain
  EXPECT_EQ(reader.Position(), 8u);               // left at the failed read
  // Asking for more than the 3 bytes left gives nothing rather than a part, and the position
  // stays, so the next read still gets all three.
  EXPECT_EQ(reader.ReadBytes(4), std::nullopt);
  EXPECT_EQ(reader.ReadBytes(3), "\x05" "ab");
  EXPECT_EQ(reader.Remaining(), 0u);
}

}  // namespace
