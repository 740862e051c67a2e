// vhtool art, run as the build runs it, on the packaged emoji font and clipart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/io/Files.h"
#include "tests/support/ToolRun.h"

namespace {

namespace fs = std::filesystem;

using vhtest::ToolRun;

ToolRun Vhtool(const std::vector<std::string>& args) { return vhtest::RunTool(VHTOOL_PATH, args); }

// Counts stay at zero when the file is missing or not a picture, so the size checks of a test fail
// instead of reading bad data.
struct Decoded {
  int width = 0;
  int height = 0;
  int opaque = 0;    // pixels with alpha above half
  int coloured = 0;  // opaque pixels whose channels differ: not grey
  int visibleInTopRow = 0;  // pixels with any alpha in the first row
};

Decoded Decode(const fs::path& file) {
  Decoded decoded;
  auto data = engine::files::ReadAll(file);
  if (!data) return decoded;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data->data()), static_cast<int>(data->size()),
                                          &decoded.width, &decoded.height, &channels, 4);
  if (!pixels) return decoded;
  // Pixels come row by row from the top, so the first width indices are the top row. That check
  // stands before the alpha test because even a faint pixel counts there, while an alpha of 128 is
  // not opaque and 129 is.
  for (int i = 0; i < decoded.width * decoded.height; ++i) {
    const stbi_uc* p = pixels + i * 4;
    if (i < decoded.width && p[3] > 0) ++decoded.visibleInTopRow;
    if (p[3] <= 128) continue;
    ++decoded.opaque;
    if (p[0] != p[1] || p[1] != p[2]) ++decoded.coloured;
  }
  stbi_image_free(pixels);
  return decoded;
}

class ArtCommandTest : public ::testing::Test {
 protected:
  // The test name keeps the tests of one run apart. A folder left by an earlier process with the
  // same id is removed first, so old pictures cannot pass for new ones.
  ArtCommandTest() {
    // Unique per process: other builds of the tree run the same tests on this machine.
    mFolder = fs::temp_directory_path() /
              ("vh_art_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    fs::remove_all(mFolder);
    fs::create_directories(mFolder);
  }
  ~ArtCommandTest() override { fs::remove_all(mFolder); }

  // Writes to the same path each time, so a new list replaces the one before; run the tool on a
  // list before making the next.
  std::string List(const std::string& lines) {
    const std::string path = (mFolder / "pictures.jsonl").string();
    EXPECT_TRUE(engine::files::WriteAtomic(path, lines));
    return path;
  }
  // Just a path: the fixture does not create the folder, so the tool has to.
  fs::path Out() const { return mFolder / "out"; }

  fs::path mFolder;
};

// Covers both kinds of source with the default and the cover fit, then runs the list again to show
// that the output is repeatable.
TEST_F(ArtCommandTest, MakesAnEmojiAndAClipartPictureAtTheirSizes) {
  const std::string list = List(
      "# a comment, then a blank line\n"
      "\n"
      "{\"name\": \"Mushroom\", \"source\": \"emoji:U+1F344\", \"size\": \"96x80\"}\n"
      "{\"name\": \"River\", \"source\": \"clipart:unsorted/landscape_near_the_river_01.png\", \"size\": \"300x100\", "
      "\"fit\": \"cover\"}\n");
  ToolRun run = Vhtool({"art", list, Out().string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");

  Decoded emoji = Decode(Out() / "Mushroom.png");
  EXPECT_EQ(emoji.width, 96);
  EXPECT_EQ(emoji.height, 80);
  // The bounds need no exact glyph shape: of 7680 pixels more than 1920 must be opaque. A square
  // glyph fitted into 96 x 80 spans at most 80 x 80, which leaves the sides clear.
  EXPECT_GT(emoji.opaque, 96 * 80 / 4);
  EXPECT_LT(emoji.opaque, 96 * 80);  // contained: transparent beside the glyph
  EXPECT_GT(emoji.coloured, emoji.opaque / 2);

  Decoded clipart = Decode(Out() / "River.png");
  EXPECT_EQ(clipart.width, 300);
  EXPECT_EQ(clipart.height, 100);
  EXPECT_EQ(clipart.opaque, 300 * 100);  // covered: the landscape fills every pixel
  EXPECT_GT(clipart.coloured, 0);

  // The same list gives the same bytes.
  auto first = engine::files::ReadAll(Out() / "River.png");
  ASSERT_EQ(Vhtool({"art", list, (mFolder / "again").string()}).exitCode, 0);
  EXPECT_EQ(engine::files::ReadAll(mFolder / "again" / "River.png"), first);
  EXPECT_EQ(engine::files::ReadAll(mFolder / "again" / "Mushroom.png"), engine::files::ReadAll(Out() / "Mushroom.png"));
}

// A plain number as size sets the longest side and the other follows the proportions, while WxH
// with stretch ignores them.
TEST_F(ArtCommandTest, SizesByLongestSideStretchesAndTrims) {
  const std::string list = List(
      "{\"name\": \"Small\", \"source\": \"clipart:unsorted/landscape_near_the_river_01.png\", \"size\": 200}\n"
      "{\"name\": \"Tall\", \"source\": \"emoji:U+1F319\", \"size\": \"40x120\", \"fit\": \"stretch\"}\n"
      "{\"name\": \"Loose\", \"source\": \"emoji:U+1F344\", \"size\": 64}\n"
      "{\"name\": \"Tight\", \"source\": \"emoji:U+1F344\", \"size\": 64, \"trim\": true}\n");
  ToolRun run = Vhtool({"art", list, Out().string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Decoded small = Decode(Out() / "Small.png");
  EXPECT_EQ(small.width, 200);  // 1067 x 693 at 200 / 1067
  // 693 * 200 / 1067 is 129.9, which rounds to 130.
  EXPECT_EQ(small.height, 130);
  Decoded tall = Decode(Out() / "Tall.png");
  EXPECT_EQ(tall.width, 40);
  EXPECT_EQ(tall.height, 120);
  EXPECT_GT(tall.opaque, 0);
  // The glyph's cell has a clear margin; trimmed, the mushroom's cap reaches the top row.
  EXPECT_EQ(Decode(Out() / "Loose.png").visibleInTopRow, 0);
  Decoded tight = Decode(Out() / "Tight.png");
  EXPECT_GT(tight.visibleInTopRow, 0);
  // Trimming changes the proportions, so which side is longer is left open. The longer one must
  // still come out at 64, so the size applies to the trimmed picture.
  EXPECT_EQ(std::max(tight.width, tight.height), 64);
}

TEST_F(ArtCommandTest, ReadsClipartBelowAGivenRootAndKeepsItsColours) {
  // A solid half-transparent orange stays that colour when scaled up: no darkened edges.
  const std::vector<stbi_uc> pixels = {255, 128, 0, 128, 255, 128, 0, 128, 255, 128, 0, 128, 255, 128, 0, 128};
  fs::create_directories(mFolder / "root" / "mine");
  // 2 x 2 pixels of 4 bytes each; the last argument is the row length, 2 * 4 = 8 bytes.
  ASSERT_NE(stbi_write_png((mFolder / "root" / "mine" / "orange.png").c_str(), 2, 2, 4, pixels.data(), 8), 0);
  // Going from 2 x 2 to 6 x 3 scales by 3 across and 1.5 down, so output pixels fall between
  // source pixels and their colours have to be blended.
  const std::string list =
      List("{\"name\": \"Orange\", \"source\": \"clipart:mine/orange.png\", \"size\": \"6x3\", \"fit\": \"stretch\"}\n");
  ToolRun run = Vhtool({"art", "--clipart-root=" + (mFolder / "root").string(), list, Out().string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto png = engine::files::ReadAll(Out() / "Orange.png");
  ASSERT_TRUE(png);
  int width = 0, height = 0, channels = 0;
  stbi_uc* out = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png->data()), static_cast<int>(png->size()), &width,
                                       &height, &channels, 4);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(width, 6);
  EXPECT_EQ(height, 3);
  // The tolerance of 1 allows for rounding. Colour multiplied by alpha and not divided back would
  // give 255 * 128 / 255 = 128 for red, far outside it.
  for (int i = 0; i < width * height; ++i) {
    EXPECT_NEAR(out[i * 4 + 0], 255, 1) << i;
    EXPECT_NEAR(out[i * 4 + 1], 128, 1) << i;
    EXPECT_NEAR(out[i * 4 + 2], 0, 1) << i;
    EXPECT_NEAR(out[i * 4 + 3], 128, 1) << i;
  }
  stbi_image_free(out);

  // Nothing visible is left to trim.
  const std::vector<stbi_uc> clear(16, 0);
  ASSERT_NE(stbi_write_png((mFolder / "root" / "mine" / "clear.png").c_str(), 2, 2, 4, clear.data(), 8), 0);
  const std::string empty = List("{\"name\": \"Clear\", \"source\": \"clipart:mine/clear.png\", \"size\": 8, \"trim\": true}\n");
  ToolRun trimmed = Vhtool({"art", "--clipart-root=" + (mFolder / "root").string(), empty, Out().string()});
  EXPECT_EQ(trimmed.exitCode, 1);
  EXPECT_EQ(trimmed.output, empty + ":1: Clear: nothing to trim: the picture is transparent\n");
}

TEST_F(ArtCommandTest, APictureThatCannotBeMadeFailsNamingItsLine) {
  // Valid and placed first in every list, so the failing line is the second and the message has to
  // count lines correctly. Its name also serves the duplicate case, where MOON clashes with Moon:
  // names are compared without regard to case.
  const std::string good = "{\"name\": \"Moon\", \"source\": \"emoji:U+1F319\", \"size\": 32}\n";
  struct Case {
    std::string line;
    std::string message;  // after "LIST:2: "
  };
  // The first two cases are well-formed lines whose picture cannot be made, so the message starts
  // with the picture's name; the rest are rejected as bad lines. Among the edges, U+110000 is one
  // past the last Unicode code point, U+10FFFF, and the third case lacks its closing brace.
  const std::vector<Case> cases = {
      {"{\"name\": \"Letter\", \"source\": \"emoji:U+0041\", \"size\": 32}",
       "Letter: no glyph for U+0041 in /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
      {"{\"name\": \"Gone\", \"source\": \"clipart:animals/no_such_picture.png\", \"size\": 32}",
       "Gone: no clipart file animals/no_such_picture.png under /usr/share/openclipart/png"},
      {"{\"name\": \"Moon\", \"source\": \"emoji:U+1F319\", \"size\": 32",
       "bad line: not a JSON object"},
      {"{\"name\": \"MOON\", \"source\": \"emoji:U+1F31B\", \"size\": 32}",
       "bad line: second picture named \"MOON\""},
      {"{\"name\": \"Big\", \"source\": \"emoji:U+1F319\", \"size\": \"0x64\"}",
       "bad line: bad size \"0x64\""},
      {"{\"name\": \"Big\", \"source\": \"emoji:U+1F319\", \"size\": \"64x\"}",
       "bad line: bad size \"64x\""},
      {"{\"name\": \"Big\", \"source\": \"emoji:U+1F319\"}", "bad line: \"size\" missing"},
      {"{\"name\": \"Big\", \"source\": \"emoji:U+1F319\", \"size\": 64, \"fit\": \"cover\"}",
       "bad line: \"fit\" needs a \"size\" of WxH"},
      {"{\"name\": \"Big\", \"source\": \"emoji:U+1F319\", \"size\": \"64x64\", \"fit\": \"tile\"}",
       "bad line: \"fit\" must be contain, cover or stretch, not tile"},
      {"{\"name\": \"Up\", \"source\": \"clipart:../../etc/passwd\", \"size\": 32}",
       "bad line: bad clipart path in \"clipart:../../etc/passwd\""},
      {"{\"name\": \"Root\", \"source\": \"clipart:/etc/passwd\", \"size\": 32}",
       "bad line: bad clipart path in \"clipart:/etc/passwd\""},
      {"{\"name\": \"../Out\", \"source\": \"emoji:U+1F319\", \"size\": 32}",
       "bad line: bad name \"../Out\" (letters, digits, _ - . only)"},
      {"{\"name\": \"Web\", \"source\": \"http://example.org/a.png\", \"size\": 32}",
       "bad line: source must be \"emoji:U+XXXX\" or \"clipart:PATH\", not \"http://example.org/a.png\""},
      {"{\"name\": \"Far\", \"source\": \"emoji:U+110000\", \"size\": 32}",
       "bad line: bad code point in \"emoji:U+110000\""},
      {"{\"name\": \"Cut\", \"source\": \"emoji:U+1F319\", \"size\": 32, \"trim\": \"yes\"}",
       "bad line: \"trim\" must be true or false"},
      {"{\"name\": \"Odd\", \"source\": \"emoji:U+1F319\", \"size\": 32, \"colour\": 1}",
       "bad line: unknown key \"colour\""},
  };
  for (const Case& c : cases) {
    const std::string list = List(good + c.line + "\n");
    ToolRun run = Vhtool({"art", list, Out().string()});
    EXPECT_EQ(run.exitCode, 1) << c.line;
    // The whole output is compared, so the good first line must stay silent and the bad one must
    // give exactly one message.
    EXPECT_EQ(run.output, list + ":2: " + c.message + "\n") << c.line;
  }
}

// Separates two kinds of failure: exit code 1 when the work cannot be done, 2 when the command
// line lacks the output folder.
TEST_F(ArtCommandTest, UnusableSourcesAndArgumentsFail) {
  const std::string list = List("{\"name\": \"Moon\", \"source\": \"emoji:U+1F319\", \"size\": 32}\n");
  const std::string font = (mFolder / "none.ttf").string();
  ToolRun noFont = Vhtool({"art", "--emoji-font=" + font, list, Out().string()});
  EXPECT_EQ(noFont.exitCode, 1);
  // The font is reported against the picture that needs it, hence the line number; a missing list
  // has no line to name.
  EXPECT_EQ(noFont.output, list + ":1: Moon: cannot read emoji font " + font + "\n");

  ToolRun noList = Vhtool({"art", (mFolder / "missing.jsonl").string(), Out().string()});
  EXPECT_EQ(noList.exitCode, 1);
  EXPECT_EQ(noList.output, "cannot read picture list " + (mFolder / "missing.jsonl").string() + "\n");

  EXPECT_EQ(Vhtool({"art", list}).exitCode, 2);
}

}  // namespace
