/*
 * Opens encrypted settings stores in a scratch data folder, changes them, and reopens them from
 * disk to see what really reached the file. A second store object on the same name serves as the
 * check on the first, since the first also answers from memory. Stores that cannot be read are
 * planted by sealing bad text with the right password, by using another password or by putting a
 * folder in the way. Those tests check what is logged, what is kept aside and what a later save
 * does.
 */
#include "core/storage/XmlPersistentEncrypt.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/storage/EncryptUtility.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "StorageTestSupport.h"

namespace {

using vh::XmlPersistentEncrypt;

constexpr const char* kFile = "settings.dat";
constexpr const char* kPassword = "store password";

// The base class points the data path at the scratch folder before a test body runs and restores
// it afterwards, so a test may redirect the path again without putting it back.
class XmlPersistentEncryptTest : public storagetest::DataFolderTest {
 protected:
  std::filesystem::path StorePath() const { return folder.Path() / kFile; }
  // The suffix is added to the full store name, so this literal must change together with kFile.
  std::filesystem::path DamagedPath() const { return folder.Path() / "settings.dat.damaged"; }

  // A store file holding the given text, enciphered as the store does.
  void WriteSealedText(const std::string& text) {
    // Sealing with the store's own password lets the text decipher correctly, so the fault is met
    // only when the XML is parsed. The fatal assertions need a void function and end this helper,
    // not the calling test.
    std::istringstream in(text);
    std::ostringstream out;
    ASSERT_TRUE(vh::EncryptUtility::SHA_Encrypt(in, out, kPassword));
    ASSERT_TRUE(engine::files::WriteAtomic(StorePath(), out.str()));
  }


};

TEST_F(XmlPersistentEncryptTest, MissingFileIsCreatedEmptyAndAbsentKeysReadDefaults) {
  XmlPersistentEncrypt store(kFile, kPassword);
  EXPECT_TRUE(std::filesystem::exists(StorePath()));
  // A new store is a file of zero bytes, not a sealed empty dictionary.
  EXPECT_EQ(std::filesystem::file_size(StorePath()), 0u);
  EXPECT_FALSE(store.HasData("PlayerData"));
  EXPECT_EQ(store.LoadDataInt("PlayerData"), 0);
  EXPECT_EQ(store.LoadDataUInt("PlayerData"), 0u);
  EXPECT_EQ(store.LoadDataFloat("PlayerData"), 0.0f);
  EXPECT_FALSE(store.LoadDataBool("PlayerData"));
  // The numeric and boolean loaders fall back to zero or false, while the text loader and LoadData
  // report absence as nullopt. Only the latter can tell an absent key from a stored default.
  EXPECT_EQ(store.LoadDataString("PlayerData"), std::nullopt);
  EXPECT_EQ(store.LoadData<std::string>("AchievementData"), std::nullopt);
}

TEST_F(XmlPersistentEncryptTest, SavedValuesSurviveReopeningOnlyWithTheSamePassword) {
  {
    XmlPersistentEncrypt store(kFile, kPassword);
    EXPECT_TRUE(store.SaveData<std::string>("AchievementData", "a<b>&c"));
    EXPECT_TRUE(store.SaveData<std::string>("Empty", ""));
    EXPECT_TRUE(store.SaveData<std::int32_t>("Int", -7));
    EXPECT_TRUE(store.SaveData<std::uint32_t>("UInt", 4000000000u));
    EXPECT_TRUE(store.SaveData<float>("Float", 2.5f));
    EXPECT_TRUE(store.SaveData<bool>("Bool", true));
    EXPECT_EQ(store.LoadDataString("AchievementData"), "a<b>&c");
  }
  // The first store is out of scope by now, so these values can come only from the file.
  XmlPersistentEncrypt reopened(kFile, kPassword);
  EXPECT_EQ(reopened.LoadDataString("AchievementData"), "a<b>&c");
  // A stored empty text is a value of its own and must not read as an absent key.
  EXPECT_EQ(reopened.LoadDataString("Empty"), "");
  EXPECT_EQ(reopened.LoadDataInt("Int"), -7);
  EXPECT_EQ(reopened.LoadDataUInt("UInt"), 4000000000u);
  EXPECT_EQ(reopened.LoadDataFloat("Float"), 2.5f);
  EXPECT_TRUE(reopened.LoadDataBool("Bool"));
  // A value read as another type is refused, not guessed.
  storagetest::ScopedLogCapture log;
  EXPECT_EQ(reopened.LoadData<std::int32_t>("AchievementData"), std::nullopt);
  // The same mismatch that gives nullopt through LoadData becomes the default 0 here.
  EXPECT_EQ(reopened.LoadDataInt("AchievementData"), 0);
}

TEST_F(XmlPersistentEncryptTest, RemoveAndClearRewriteTheFile) {
  XmlPersistentEncrypt store(kFile, kPassword);
  ASSERT_TRUE(store.SaveData<std::string>("PlayerData", "record"));
  ASSERT_TRUE(store.SaveData<std::string>("AchievementData", "text"));
  auto before = engine::files::ReadAll(StorePath());
  // Removing a key that is not there counts as success and still writes the file.
  EXPECT_TRUE(store.RemoveData("absent"));
  EXPECT_NE(engine::files::ReadAll(StorePath()), before);  // fresh IV and salt even with no change
  EXPECT_TRUE(store.RemoveData("PlayerData"));
  // Each temporary store reads the file anew, which shows that the removal was written and not
  // just made in memory.
  EXPECT_FALSE(XmlPersistentEncrypt(kFile, kPassword).HasData("PlayerData"));
  EXPECT_TRUE(XmlPersistentEncrypt(kFile, kPassword).HasData("AchievementData"));
  EXPECT_TRUE(store.Clear());
  EXPECT_FALSE(XmlPersistentEncrypt(kFile, kPassword).HasData("AchievementData"));
}

TEST_F(XmlPersistentEncryptTest, MalformedStoreOpensEmptyAndIsKeptAside) {
  // Each entry's text is itself typed XML, escaped once more to sit inside the outer string
  // element: &lt;int&gt;1&lt;/int&gt; is the stored form of the number 1.
  const std::string repeatedKey =
      "<XmlDictionary><Item><Key><string>k</string></Key><Value><string>&lt;int&gt;1&lt;/int&gt;</string></Value>"
      "</Item><Item><Key><string>k</string></Key><Value><string>&lt;int&gt;2&lt;/int&gt;</string></Value></Item>"
      "</XmlDictionary>";
  for (const std::string& text : {repeatedKey, std::string("<XmlDictionary><Item>"), std::string("not xml")}) {
    // Frees the plain damaged name for each round; otherwise the second copy would be kept as
    // settings.dat.damaged.1 and the comparison would read the wrong file.
    std::filesystem::remove(DamagedPath());
    WriteSealedText(text);
    auto damaged = engine::files::ReadAll(StorePath());
    storagetest::ScopedLogCapture log;
    XmlPersistentEncrypt store(kFile, kPassword);
    // With the repeated key, neither of the two values may be kept, as the dictionary is refused
    // as a whole.
    EXPECT_FALSE(store.HasData("k")) << text;
    EXPECT_FALSE(log.Log().errors.empty()) << text;
    EXPECT_EQ(engine::files::ReadAll(DamagedPath()), damaged) << text;
    // The next write starts a new file and leaves the kept copy alone.
    ASSERT_TRUE(store.SaveData<std::int32_t>("k", 3));
    EXPECT_EQ(XmlPersistentEncrypt(kFile, kPassword).LoadDataInt("k"), 3);
    EXPECT_EQ(engine::files::ReadAll(DamagedPath()), damaged) << text;
  }
}

TEST_F(XmlPersistentEncryptTest, StoreThatDoesNotDecipherIsKeptAsideNotOverwritten) {
  {
    XmlPersistentEncrypt store(kFile, kPassword);
    ASSERT_TRUE(store.SaveData<std::string>("PlayerData", "precious"));
  }
  auto original = engine::files::ReadAll(StorePath());
  storagetest::ScopedLogCapture log;
  XmlPersistentEncrypt other(kFile, "another password");
  EXPECT_FALSE(other.HasData("PlayerData"));
  // This save would destroy the first store's data if the unreadable file had not been kept aside
  // beforehand.
  ASSERT_TRUE(other.SaveData<std::string>("x", "y"));
  EXPECT_EQ(engine::files::ReadAll(DamagedPath()), original);
  EXPECT_TRUE(log.Log().Contains("InvalidFile"));
}

TEST_F(XmlPersistentEncryptTest, WriteInterruptedBeforeRenameKeepsTheOldStoreAndReportsFailure) {
  XmlPersistentEncrypt store(kFile, kPassword);
  ASSERT_TRUE(store.SaveData<std::string>("PlayerData", "old"));
  {
    storagetest::ScopedLogCapture log;
    // Replaces the file system only for this block, so the reopening below reads through the
    // normal one. The simulated crash also cleans nothing up, so a leftover temporary file must
    // not disturb that reopening.
    storagetest::ScopedCrashBeforeRename crash;
    EXPECT_FALSE(store.SaveData<std::string>("PlayerData", "new"));
  }
  EXPECT_EQ(store.LoadDataString("PlayerData"), "new");  // the change is kept in memory
  EXPECT_EQ(XmlPersistentEncrypt(kFile, kPassword).LoadDataString("PlayerData"), "old");
}

}  // namespace

TEST_F(XmlPersistentEncryptTest, EachDamagedStoreIsKeptUnderItsOwnNumberedName) {
  std::vector<std::string> damagedCopies;
  for (const char* text : {"not xml", "<XmlDictionary><Item>", "still not xml"}) {
    WriteSealedText(text);
    // The bytes have to be read back here, because sealing the same text again gives different
    // bytes.
    damagedCopies.push_back(engine::files::ReadAll(StorePath()).value());
    storagetest::ScopedLogCapture log;
    XmlPersistentEncrypt store(kFile, kPassword);
    // A good store takes the place of the damaged one, and the next round then plants new damage
    // over it.
    ASSERT_TRUE(store.SaveData<std::int32_t>("k", 1));
  }
  // The first copy takes the plain suffix and later ones count up from 1, so no earlier copy is
  // overwritten.
  EXPECT_EQ(engine::files::ReadAll(folder.Path() / "settings.dat.damaged"), damagedCopies[0]);
  EXPECT_EQ(engine::files::ReadAll(folder.Path() / "settings.dat.damaged.1"), damagedCopies[1]);
  EXPECT_EQ(engine::files::ReadAll(folder.Path() / "settings.dat.damaged.2"), damagedCopies[2]);
}

TEST_F(XmlPersistentEncryptTest, FolderInPlaceOfTheStoreIsAnErrorNamingItAndIsLeftAlone) {
  // The inner folder gives the obstacle some content, so the check at the end can tell that
  // nothing was emptied or replaced.
  std::filesystem::create_directories(StorePath() / "inside");
  storagetest::ScopedLogCapture log;
  XmlPersistentEncrypt store(kFile, kPassword);
  EXPECT_TRUE(log.Log().Contains("Failed to read " + StorePath().string() + ": Is a directory"));
  EXPECT_FALSE(store.SaveData<std::int32_t>("k", 1));
  EXPECT_TRUE(std::filesystem::is_directory(StorePath() / "inside"));
  // A folder is a read error and not a damaged store, so it is not moved aside.
  EXPECT_FALSE(std::filesystem::exists(DamagedPath()));
}

TEST_F(XmlPersistentEncryptTest, FileNamesThatLeaveTheDataFolderAreRefused) {
  std::filesystem::create_directories(folder.Path() / "data");
  // The data folder moves one level down, so that ../escaped.dat would land inside the scratch
  // folder, where the test can look for it.
  engine::Application::SetPersistentDataPath((folder.Path() / "data").string());
  // A backslash is an ordinary character in a POSIX file name, yet it is refused along with
  // slashes, dot names and the empty name.
  for (const char* name : {"../escaped.dat", "sub/store.dat", "..", ".", "", "/tmp/abs.dat", "a\\b"}) {
    storagetest::ScopedLogCapture log;
    XmlPersistentEncrypt store(name, kPassword);
    EXPECT_TRUE(log.Log().Contains(std::string("Settings store file name \"") + name +
                                   "\" refused: it must name a file directly inside the data folder"))
        << name;
    EXPECT_FALSE(store.SaveData<std::int32_t>("k", 1)) << name;
    EXPECT_EQ(store.LoadDataInt("k"), 1) << name;  // kept in memory all the same
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escaped.dat"));
  // Refused names must leave no file at all, not even the empty one that opening a new store
  // creates.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "data"));
  // A name with dots inside it is an ordinary file name.
  XmlPersistentEncrypt dotted("my..store.dat", kPassword);
  EXPECT_TRUE(dotted.SaveData<std::int32_t>("k", 2));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "my..store.dat"));
}
