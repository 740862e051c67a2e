/*
 * Follows preferences from memory to the file in the data folder and back. Setters change memory
 * only; Save, Quit and a change of folder write the file. Restart gives the tests a device that
 * knows nothing but the folder, so checks made after it prove what reached the disk. Further tests
 * put damaged, foreign or unreachable files in the way and check that their content is kept and
 * that the problem is logged.
 */
#include "platform/device/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/PrefsStore.h"
#include "platform/io/Files.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public testing::DeviceFixture {
 protected:
  fs::path PrefsFile() const { return mFolder / PrefsStore::kFileName; }

  // What a later run sees: a new device context reading the same folder.
  void Restart() {
    // The reset drops unsaved values and the folder setting together, so the folder has to be
    // given again before the file can be found.
    Device::Current().Reset();
    Application::SetPersistentDataPath(mFolder.string());
  }

  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // when the caller goes on.
  void WriteFile(const std::string& text) { std::ofstream(PrefsFile(), std::ios::binary) << text; }
};

TEST_F(PlayerPrefsTest, SavedValuesAreReadByTheNextRun) {
  PlayerPrefs::SetInt("__GameMuteKey__", 1);
  PlayerPrefs::SetInt("negative", -2147483647 - 1);
  PlayerPrefs::SetString("__LoginType__", "Guest");
  // The line break, the quotes and the UTF-8 character must survive being escaped in the file.
  PlayerPrefs::SetString("quoted", "line\n\"two\" \xE4\xB8\xAD");
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::Save();

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("__GameMuteKey__"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(PlayerPrefs::GetString("__LoginType__"), "Guest");
  EXPECT_EQ(PlayerPrefs::GetString("quoted"), "line\n\"two\" \xE4\xB8\xAD");
  // An empty string is a stored value; HasKey tells it from a key that is absent, where GetString
  // returns "" as well.
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, ValuesNotSavedAreNotWritten) {
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(fs::exists(PrefsFile()));
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, QuitSavesTheValues) {
  PlayerPrefs::SetString("Key_CheckSameDay", "2021315");
  // There is no call to Save here: Quit itself has to write the values.
  Application::Quit();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("Key_CheckSameDay"), "2021315");
}

TEST_F(PlayerPrefsTest, DefaultsWhenAbsentOrOfTheOtherKind) {
  PlayerPrefs::SetString("text", "5");
  PlayerPrefs::SetInt("number", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  // Values are not converted between kinds, so the text "5" read as an int gives the default.
  EXPECT_EQ(PlayerPrefs::GetInt("text", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("number", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

  // A key holds one value of one kind: setting an int replaces the text, which can then no longer
  // be read.
  PlayerPrefs::SetInt("text", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("text"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("text", "d"), "d");
}

TEST_F(PlayerPrefsTest, DeletionsLastOnceSaved) {
  PlayerPrefs::SetInt("keep", 1);
  PlayerPrefs::SetInt("gone", 2);
  PlayerPrefs::Save();

  PlayerPrefs::DeleteKey("gone");
  // Deleting a key that does not exist is allowed and changes nothing.
  PlayerPrefs::DeleteKey("never there");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  // A deletion lives in memory until it is saved; without this line the next run would still find
  // "gone" in the file.
  PlayerPrefs::Save();
  Restart();
  EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
}

TEST_F(PlayerPrefsTest, ChangingTheFolderSavesTheOldAndReadsTheNew) {
  fs::path other = mFolder / "other";
  PlayerPrefs::SetInt("first", 1);

  // Moving to another folder first writes the pending values to the old one, which is why its file
  // exists below without a Save.
  Application::SetPersistentDataPath(other.string());
  EXPECT_FALSE(PlayerPrefs::HasKey("first"));
  EXPECT_TRUE(fs::exists(PrefsFile()));
  PlayerPrefs::SetInt("second", 2);
  PlayerPrefs::Save();
  // The test never creates this folder, so it has to be made on the way to the save.
  EXPECT_TRUE(fs::exists(other / PrefsStore::kFileName));

  Application::SetPersistentDataPath(mFolder.string());
  EXPECT_EQ(PlayerPrefs::GetInt("first"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("second"));
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndPrefsStartEmpty) {
  // Three kinds of damage: JSON that breaks off, an empty file, and valid JSON whose root is a
  // list instead of an object.
  for (const std::string& damage : {std::string("{\"a\": 1"), std::string(""), std::string("[1, 2]")}) {
    SCOPED_TRACE(damage);
    // A ".damaged" file left from the round before would make this round's file go aside under
    // another name.
    fs::remove_all(mFolder);
    fs::create_directories(mFolder);
    WriteFile(damage);
    Restart();

    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(Logged(LogType::Error, "Stored preferences are damaged"));
    fs::path aside = PrefsFile();
    aside += ".damaged";
    // The fallback "?" differs from all three texts, so a missing file cannot pass for the empty
    // one.
    EXPECT_EQ(files::ReadAll(aside).value_or("?"), damage);
    EXPECT_FALSE(fs::exists(PrefsFile()));

    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  }
}

TEST_F(PlayerPrefsTest, EarlierDamagedFileIsNotOverwritten) {
  fs::path aside = PrefsFile();
  aside += ".damaged";
  std::ofstream(aside) << "first";
  WriteFile("second");
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));

  // With ".damaged" already taken, the next damaged file gets ".damaged.1", and the earlier one
  // keeps its content.
  fs::path second = aside;
  second += ".1";
  EXPECT_EQ(files::ReadAll(aside).value_or("?"), "first");
  EXPECT_EQ(files::ReadAll(second).value_or("?"), "second");
}

TEST_F(PlayerPrefsTest, EntriesOfUnknownKindAreNotOfferedButWrittenBackUnchanged) {
  // "big" is 2 to the power 32, which would turn into 0 if it were cut down to 32 bits; it has to
  // be treated as unreadable instead.
  WriteFile(R"({"ok": 3, "text": "t", "big": 4294967296, "huge": 99999999999, "float": 1.5, "list": [1, "x"],)"
            R"( "null": null, "map": {"k": true}, "gone": 2.5, "replaced": 0.5})");
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("ok"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("text"), "t");
  for (const char* key : {"big", "huge", "float", "list", "null", "map"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1) << key;
  }
  EXPECT_TRUE(Logged(LogType::Warning, "\"big\""));

  // A save for another key keeps them; setting or deleting a key replaces or drops its entry.
  PlayerPrefs::SetInt("ok", 4);
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::SetString("replaced", "now text");
  PlayerPrefs::Save();
  // The text is compared whole: keys in alphabetical order, tabs for indentation and a final line
  // break. "gone" is missing, and "replaced" holds its new text in place of 0.5.
  EXPECT_EQ(files::ReadAll(PrefsFile()).value_or(""),
            "{\n\t\"big\": 4294967296,\n\t\"float\": 1.5,\n\t\"huge\": 99999999999,\n\t\"list\": [\n\t\t1,\n\t\t\"x\"\n\t],"
            "\n\t\"map\": {\n\t\t\"k\": true\n\t},\n\t\"null\": null,\n\t\"ok\": 4,\n\t\"replaced\": \"now text\","
            "\n\t\"text\": \"t\"\n}\n");
  // DeleteAll drops the entries that could not be read as well, leaving an empty object.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  EXPECT_EQ(files::ReadAll(PrefsFile()).value_or(""), "{}\n");
}

TEST_F(PlayerPrefsTest, FolderInPlaceOfTheFileIsAnErrorNamingIt) {
  // Makes a folder under the file's own name, so the path exists but cannot be read as a file.
  fs::create_directories(PrefsFile());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(Logged(LogType::Error, "Failed to read " + PrefsFile().string() + ": Is a directory"));
  // Unlike a damaged file, the folder is left in its place and not moved aside.
  EXPECT_TRUE(fs::is_directory(PrefsFile()));
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8DoesNotStopTheSave) {
  // The literal is split because "b" is a hex digit and would be taken into the \xFF escape. The
  // byte FF never occurs in UTF-8.
  PlayerPrefs::SetString("bad", "a\xFF" "b");
  PlayerPrefs::SetInt("good", 1);
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
  // Only the key is checked, so the test leaves open how the stray byte is stored.
  EXPECT_TRUE(PlayerPrefs::HasKey("bad"));
}

TEST_F(PlayerPrefsTest, FailedSaveIsLoggedAndTriedAgain) {
  // A plain file under the folder's name keeps the folder from being made, so the save has to
  // fail.
  fs::path blocked = mFolder / "blocked";
  std::ofstream(blocked) << "a file where the folder should be";
  Application::SetPersistentDataPath(blocked.string());
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  EXPECT_TRUE(Logged(LogType::Error, "not saved"));

  fs::remove(blocked);
  // Nothing was set since the failed save, so that save must have left the values marked as still
  // to be written.
  PlayerPrefs::Save();
  EXPECT_TRUE(fs::exists(blocked / PrefsStore::kFileName));
}

}  // namespace
}  // namespace engine
