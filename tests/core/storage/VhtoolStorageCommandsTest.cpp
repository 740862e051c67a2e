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

// Used where the exit code or the printed result is enough; tests that compare the error text go
// through Split.
ToolRun Vhtool(const std::vector<std::string>& args) { return vhtest::RunTool(VHTOOL_PATH, args); }

class VhtoolTest : public ::testing::Test {
 protected:
  std::string At(const std::string& name) const { return (folder.Path() / name).string(); }
  // Standard output and standard error apart.
  vhtest::SplitToolRun Split(const std::vector<std::string>& args) const {
    // The error text is collected in the scratch folder under this name, so a test must not use
    // stderr.txt for a file of its own.
    return vhtest::RunToolSplit(VHTOOL_PATH, args, At("stderr.txt"));
  }
  storagetest::ScratchFolder folder;
};

TEST_F(VhtoolTest, SealAndOpenRoundTripAndReportFailures) {
  ASSERT_TRUE(engine::files::WriteAtomic(At("in.txt"), "save data"));
  EXPECT_EQ(Vhtool({"seal", "--password", "pw", At("in.txt"), At("sealed")}).exitCode, 0);
  // Nine bytes become 96 here, and 1000 become 1088 in the failure test below, so a change to the
  // sealed layout that alters its length shows up in these two checks.
  EXPECT_EQ(std::filesystem::file_size(At("sealed")), 96u);
  EXPECT_EQ(Vhtool({"open", "--password", "pw", At("sealed"), At("out.txt")}).exitCode, 0);
  EXPECT_EQ(engine::files::ReadAll(At("out.txt")), "save data");

  // Without --password the command line itself is refused, which is exit code 2 and not the 1 of
  // an operation that failed.
  EXPECT_EQ(Vhtool({"open", At("sealed"), At("x")}).exitCode, 2);
}

TEST_F(VhtoolTest, CodecsRoundTripThroughFiles) {
  std::string text(50000, 'a');
  // Varies every seventh character so that the text is not one constant run: index 28 gives 28 %
  // 26 = 2, a 'c'. It stays repetitive enough for each codec to make it smaller.
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
  ASSERT_TRUE(engine::files::WriteAtomic(At("plain"), text));
  for (const char* codec : {"zlib", "gzip", "lzma"}) {
    EXPECT_EQ(Vhtool({codec, "compress", At("plain"), At("packed")}).exitCode, 0) << codec;
    EXPECT_LT(std::filesystem::file_size(At("packed")), text.size()) << codec;
    EXPECT_EQ(Vhtool({codec, "decompress", At("packed"), At("back")}).exitCode, 0) << codec;
    EXPECT_EQ(engine::files::ReadAll(At("back")), text) << codec;
    // Text that was never packed must fail to unpack. The three codecs share the output name, so a
    // file left by one would also fail the check for the next.
    EXPECT_EQ(Vhtool({codec, "decompress", At("plain"), At("never")}).exitCode, 1) << codec;
    EXPECT_FALSE(std::filesystem::exists(At("never"))) << codec;
  }
}

TEST_F(VhtoolTest, DigestsMatchTheLibrary) {
  ASSERT_TRUE(engine::files::WriteAtomic(At("f"), "abc"));
  EXPECT_EQ(Vhtool({"md5", At("f")}).output, "900150983cd24fb0d6963f7d28e17f72\n");
  // A skip far beyond the end of this three-byte file still gives the full digest, the same as
  // without --fast.
  EXPECT_EQ(Vhtool({"md5", "--fast", "200", At("f")}).output, "900150983cd24fb0d6963f7d28e17f72\n");
  EXPECT_EQ(Vhtool({"sha1", At("f")}).output, "a9993e364706816aba3e25717850c26c9cd0d89d\n");
  EXPECT_EQ(Vhtool({"md5", At("missing")}).exitCode, 1);
}

TEST_F(VhtoolTest, PrefsDumpListsKeysAndValuesWithoutTouchingTheFile) {
  std::string previous = engine::Application::persistentDataPath();
  // The store finds its file through the persistent data path, so the path points at the scratch
  // folder while the store is written and is put back afterwards. The tool is given the full path
  // instead.
  engine::Application::SetPersistentDataPath(folder.Path().string());
  {
    vh::XmlPersistentEncrypt store("prefs.dat", "store pw");
    ASSERT_TRUE(store.SaveData<std::string>("AchievementData", "done"));
    ASSERT_TRUE(store.SaveData<std::int32_t>("Count", 4));
  }
  engine::Application::SetPersistentDataPath(previous);
  // Taken before both dumps, so the comparison at the end covers the right password as well as the
  // wrong one.
  auto before = engine::files::ReadAll(At("prefs.dat"));
  ToolRun dump = Vhtool({"prefs", "dump", At("prefs.dat"), "--password", "store pw"});
  EXPECT_EQ(dump.exitCode, 0);
  // Values are printed in their typed XML form, not as bare text, so the type of each entry can be
  // seen.
  EXPECT_EQ(dump.output, "AchievementData=<string>done</string>\nCount=<int>4</int>\n");
  vhtest::SplitToolRun wrong = Split({"prefs", "dump", At("prefs.dat"), "--password", "other"});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(wrong.output, "");
  EXPECT_EQ(wrong.errors, "prefs: " + At("prefs.dat") + " does not open: InvalidFile: wrong password (or a damaged file start)\n");
  EXPECT_EQ(engine::files::ReadAll(At("prefs.dat")), before);
  // Opening the file through XmlPersistentEncrypt with a wrong password would keep a copy under
  // this name; a dump must only read.
  EXPECT_FALSE(std::filesystem::exists(At("prefs.dat.damaged")));
}

// Each failure of seal and open says what went wrong on stderr, exits 1 (2 for a refused
// argument), prints nothing on stdout and leaves no output file.
TEST_F(VhtoolTest, SealAndOpenFailuresAreToldApartOnStderr) {
  std::string payload(1000, 'p');
  ASSERT_TRUE(engine::files::WriteAtomic(At("in.txt"), payload));
  ASSERT_EQ(Split({"seal", "--password", "pw", At("in.txt"), At("sealed")}).exitCode, 0);
  std::string sealed = engine::files::ReadAll(At("sealed")).value();
  // The cuts and the flipped byte below are chosen for this length, so a different one stops the
  // test here.
  ASSERT_EQ(sealed.size(), 1088u);
  std::string flipped = sealed;
  // A bit changed in the middle leaves the file start intact: the password is still accepted, and
  // only the check of the content fails. This is what sets the damaged message apart from the
  // wrong password one.
  flipped[600] = static_cast<char>(flipped[600] ^ 1);
  // Taking off 16 bytes leaves 1072, still a multiple of 16, while taking off 5 leaves 1083, which
  // is not. Both must be reported as truncated, not as bad padding.
  ASSERT_TRUE(engine::files::WriteAtomic(At("cut16"), sealed.substr(0, sealed.size() - 16)));
  ASSERT_TRUE(engine::files::WriteAtomic(At("cut5"), sealed.substr(0, sealed.size() - 5)));
  ASSERT_TRUE(engine::files::WriteAtomic(At("short"), sealed.substr(0, 31)));
  ASSERT_TRUE(engine::files::WriteAtomic(At("flipped"), flipped));
  std::filesystem::create_directories(At("folder"));

  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string errors;
  };
  const std::string truncated = ": truncated: the file ends before its stored content\n";
  // All cases name the same output, so a file left behind by one also fails those after it. The
  // expected error text doubles as the label of a failed check.
  const std::vector<Case> cases = {
      {{"open", "--password", "nope", At("sealed"), At("out")}, 1,
       "open: " + At("sealed") + ": wrong password (or a damaged file start)\n"},
      {{"open", "--password", "pw", At("cut16"), At("out")}, 1, "open: " + At("cut16") + truncated},
      {{"open", "--password", "pw", At("cut5"), At("out")}, 1, "open: " + At("cut5") + truncated},
      {{"open", "--password", "pw", At("short"), At("out")}, 1, "open: " + At("short") + truncated},
      {{"open", "--password", "pw", At("flipped"), At("out")}, 1,
       "open: " + At("flipped") + ": damaged: the content does not match its digest or padding\n"},
      {{"open", "--password", "pw", At("missing"), At("out")}, 1,
       "open: Failed to read " + At("missing") + ": No such file or directory\n"},
      {{"open", "--password", "pw", At("folder"), At("out")}, 1,
       "open: Failed to read " + At("folder") + ": Is a directory\n"},
      {{"seal", "--password", "", At("in.txt"), At("out")}, 2, "seal: the password must not be empty\n"},
      {{"seal", "--password", "pw", At("missing"), At("out")}, 1,
       "seal: Failed to read " + At("missing") + ": No such file or directory\n"},
      {{"seal", "--password", "pw", At("folder"), At("out")}, 1,
       "seal: Failed to read " + At("folder") + ": Is a directory\n"},
  };
  for (const auto& c : cases) {
    vhtest::SplitToolRun run = Split(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.errors;
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.output, "") << c.errors;
    EXPECT_FALSE(std::filesystem::exists(At("out"))) << c.errors;
  }
}

TEST_F(VhtoolTest, OnlyAWholeNumberIsASkipCount) {
  ASSERT_TRUE(engine::files::WriteAtomic(At("f"), "abc"));
  // Signs, blanks, fractions, hex prefixes and trailing letters are refused, and so is 2147483648,
  // one above the largest accepted count of 2147483647.
  for (const char* skip : {"1x", "", "-1", "1.5", " 1", "0x10", "99999999999", "2147483648"}) {
    vhtest::SplitToolRun run = Split({"md5", "--fast", skip, At("f")});
    EXPECT_EQ(run.exitCode, 2) << skip;
    EXPECT_EQ(run.errors,
              std::string("md5: --fast takes a whole number of bytes to skip (0 or more), not \"") + skip + "\"\n");
    EXPECT_EQ(run.output, "") << skip;
  }
  // Both ends of the accepted range; a count past the end of the file leaves the digest unchanged.
  for (const char* skip : {"0", "200", "2147483647"})
    EXPECT_EQ(Split({"md5", "--fast", skip, At("f")}).output, "900150983cd24fb0d6963f7d28e17f72\n") << skip;
}

// Where the output goes: "-" and /dev/stdout are standard output (not a file renamed over the
// link); a linked target is refused, its target untouched; a stale temporary file is no obstacle.
TEST_F(VhtoolTest, OutputsGoToStdoutOrReplaceTheFileSafely) {
  ASSERT_TRUE(engine::files::WriteAtomic(At("in.txt"), "save data"));
  ASSERT_EQ(Split({"seal", "--password", "pw", At("in.txt"), At("sealed")}).exitCode, 0);
  ASSERT_EQ(Split({"zlib", "compress", At("in.txt"), At("packed")}).exitCode, 0);
  for (const char* target : {"-", "/dev/stdout"}) {
    vhtest::SplitToolRun opened = Split({"open", "--password", "pw", At("sealed"), target});
    EXPECT_EQ(opened.exitCode, 0) << target;
    // The match is exact because the content may be piped onward, where a status line or an added
    // line end would become part of it.
    EXPECT_EQ(opened.output, "save data") << target;
    EXPECT_EQ(opened.errors, "") << target;
    EXPECT_EQ(Split({"zlib", "decompress", At("packed"), target}).output, "save data") << target;
  }
  // A file renamed over the link would have turned it into a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));

  ASSERT_TRUE(engine::files::WriteAtomic(At("victim"), "keep"));
  std::filesystem::create_symlink(At("victim"), At("link"));
  vhtest::SplitToolRun linked = Split({"open", "--password", "pw", At("sealed"), At("link")});
  EXPECT_EQ(linked.exitCode, 1);
  EXPECT_NE(linked.errors.find("Refusing to replace " + At("link") + ": it is a symbolic link"), std::string::npos)
      << linked.errors;
  // Neither following the link nor replacing it is acceptable, so both the target's content and
  // the link itself are checked.
  EXPECT_EQ(engine::files::ReadAll(At("victim")), "keep");
  EXPECT_TRUE(std::filesystem::is_symlink(At("link")));

  // A folder takes the temporary name because, unlike a leftover file, it cannot simply be opened
  // and overwritten.
  std::filesystem::create_directories(At("out.txt.tmp"));
  EXPECT_EQ(Split({"open", "--password", "pw", At("sealed"), At("out.txt")}).exitCode, 0);
  EXPECT_EQ(engine::files::ReadAll(At("out.txt")), "save data");
}

TEST_F(VhtoolTest, BundlePackNamesAndRefusesSymbolicLinks) {
  std::filesystem::create_directories(At("content"));
  ASSERT_TRUE(engine::files::WriteAtomic(At("content/a.txt"), "a"));
  ASSERT_TRUE(engine::files::WriteAtomic(At("secret"), "not for the bundle"));
  std::filesystem::create_symlink(At("secret"), At("content/b.txt"));
  vhtest::SplitToolRun run = Split({"bundle", "pack", At("content"), At("bundle")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, "bundle: refusing to pack " + At("content/b.txt") + ": it is a symbolic link\n");
  EXPECT_FALSE(std::filesystem::exists(At("bundle")));
  // This removes the link and not the file it points to. The same command then succeeds, which
  // shows that the link alone caused the refusal.
  std::filesystem::remove(At("content/b.txt"));
  EXPECT_EQ(Split({"bundle", "pack", At("content"), At("bundle")}).exitCode, 0);
}

}  // namespace
