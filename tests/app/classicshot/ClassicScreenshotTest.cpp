#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/ScreenshotImage.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kXvfbRun = VH_XVFB_RUN;
// Just after the rabbit, the first figure the script taps, was found; the mushroom next to it
// is being tapped.
constexpr int kMidPlayFrame = 2480;

// Pixels of the crossing mark's red inside a box.
int RedPixels(const vhtest::ScreenshotImage& picture, int x0, int y0, int x1, int y1) {
  return picture.Count(x0, y0, x1, y1, [](const unsigned char* p) { return p[0] > 200 && p[1] < 100 && p[2] < 100; });
}

// The game in its window on a virtual display, playing the scripted meadow halfway.
TEST(ClassicScreenshot, MidPlayTheFoundFigureIsCrossedOffInTheList) {
  const fs::path folder = fs::temp_directory_path() / ("vh_classic_shot_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path shot = folder / "meadow.png";
  // Under the sanitizers the window's run skips the leak check: SDL, Xlib and the session bus keep
  // blocks for the life of the process that only full unwinding could name, and full unwinding
  // deadlocks in the software renderer's compiler. The same play runs headless under the leak
  // check in test_app_classicplay.
  const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" timeout -k 10 600 " + std::string(kXvfbRun) + " -a -s '-screen 0 1080x1920x24' '" + VH_GAME + "' --profile 1080x1920 --frames " +
                              std::to_string(kMidPlayFrame) + " --input '" + VH_TEST_DATA + "/classic_meadow_play.json' --data '" +
                              (folder / "data").string() + "' --screenshot '" + shot.string() + "' > '" +
                              (folder / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  vhtest::ScreenshotImage picture(shot);
  ASSERT_TRUE(picture.loaded());
  ASSERT_EQ(picture.width(), 1080);
  ASSERT_EQ(picture.height(), 1920);
  // The list's cells are 180 pixels wide from the left edge, 140 pixels above the bottom.
  const int top = 1920 - 140 - 90;
  const int rabbit = RedPixels(picture, 10, top, 190, top + 180);
  const int snail = RedPixels(picture, 586, top, 766, top + 180);
  EXPECT_GT(rabbit, 3000);
  EXPECT_LT(snail, 300);
  fs::remove_all(folder);
}

}  // namespace
