// The storage and codec commands of vhtool, run as the team runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "core/storage/MD5Utility.h"
#include "core/storage/XmlPersistentEncrypt.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "tests/support/ToolRun.h"
#include "StorageTestSupport.h"

namespace {

using vhtest::ToolRun;

ToolRun Vhtool(const std::vector<std::string>& args) { return vhtest::RunTool(VHTOOL_PATH, args); }

class VhtoolTest : public ::testing::Test {
 protected:
  std::string At(const char* name) const { return (folder.Path() / name).string(); }
  storagetest::ScratchFolder folder;
};

TEST_F(VhtoolTest, SealAndOpenRoundTripAndReportFailures) {
  ASSERT_TRUE(engine::files::WriteAtomic(At("in.txt"), "save data"));
  EXPECT_EQ(Vhtool({"seal", "--password", "pw", At("in.txt"), At("sealed")}).exitCode, 0);
  EXPECT_EQ(std::filesystem::file_size(At("sealed")), 96u);
  EXPECT_EQ(Vhtool({"open", "--password", "pw", At("sealed"), At("out.txt")}).exitCode, 0);
  EXPECT_EQ(engine::files::ReadAll(At("out.txt")), "save data");

  ToolRun wrong = Vhtool({"open", "--password", "nope", At("sealed"), At("wrong.txt")});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(wrong.output, "InvalidFile\n");
  EXPECT_FALSE(std::filesystem::exists(At("wrong.txt")));
  EXPECT_EQ(Vhtool({"open", At("sealed"), At("x")}).exitCode, 2);
}

TEST_F(VhtoolTest, CodecsRoundTripThroughFiles) {
  std::string text(50000, 'a');
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
  ASSERT_TRUE(engine::files::WriteAtomic(At("plain"), text));
  for (const char* codec : {"zlib", "gzip", "lzma"}) {
    EXPECT_EQ(Vhtool({codec, "compress", At("plain"), At("packed")}).exitCode, 0) << codec;
    EXPECT_LT(std::filesystem::file_size(At("packed")), text.size()) << codec;
    EXPECT_EQ(Vhtool({codec, "decompress", At("packed"), At("back")}).exitCode, 0) << codec;
    EXPECT_EQ(engine::files::ReadAll(At("back")), text) << codec;
    EXPECT_EQ(Vhtool({codec, "decompress", At("plain"), At("never")}).exitCode, 1) << codec;
    EXPECT_FALSE(std::filesystem::exists(At("never"))) << codec;
  }
}

TEST_F(VhtoolTest, DigestsMatchTheLibrary) {
  ASSERT_TRUE(engine::files::WriteAtomic(At("f"), "abc"));
  EXPECT_EQ(Vhtool({"md5", At("f")}).output, "900150983cd24fb0d6963f7d28e17f72\n");
  EXPECT_EQ(Vhtool({"md5", "--fast", "200", At("f")}).output, "900150983cd24fb0d6963f7d28e17f72\n");
  EXPECT_EQ(Vhtool({"sha1", At("f")}).output, "a9993e364706816aba3e25717850c26c9cd0d89d\n");
  EXPECT_EQ(Vhtool({"md5", At("missing")}).exitCode, 1);
}

TEST_F(VhtoolTest, PrefsDumpListsKeysAndValuesWithoutTouchingTheFile) {
  std::string previous = engine::Application::persistentDataPath();
  engine::Application::SetPersistentDataPath(folder.Path().string());
  {
    vh::XmlPersistentEncrypt store("prefs.dat", "store pw");
    ASSERT_TRUE(store.SaveData<std::string>("AchievementData", "done"));
    ASSERT_TRUE(store.SaveData<std::int32_t>("Count", 4));
  }
  engine::Application::SetPersistentDataPath(previous);
  auto before = engine::files::ReadAll(At("prefs.dat"));
  ToolRun dump = Vhtool({"prefs", "dump", At("prefs.dat"), "--password", "store pw"});
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.output, "AchievementData=<string>done</string>\nCount=<int>4</int>\n");
  ToolRun wrong = Vhtool({"prefs", "dump", At("prefs.dat"), "--password", "other"});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(wrong.output, "InvalidFile\n");
  EXPECT_EQ(engine::files::ReadAll(At("prefs.dat")), before);
  EXPECT_FALSE(std::filesystem::exists(At("prefs.dat.damaged")));
}

}  // namespace
