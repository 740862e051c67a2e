#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/ScreenshotImage.h"

namespace {

namespace fs = std::filesystem;

// The scripted meadow is played to its end; the game then opens the main window on the
// selector page, centred on the park it unlocked (the script's stop 1).
constexpr int kMainWindowFrame = 4200;

// Coloured pixels in the 110-pixel square around a point: channels spread by more than 10. The
// level-award popup that opens over the main window dims its icons, and the dimmed backdrop
// behind the bar still spreads by a few levels.
int Coloured(const vhtest::ScreenshotImage& picture, int cx, int cy) {
  return picture.Count(cx - 55, cy - 55, cx + 55, cy + 55, [](const unsigned char* p) {
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 10;
  });
}

TEST(MainWindowScreenshot, TheDockAndTheSelectorPagesIconsAreDrawn) {
  const fs::path folder = fs::temp_directory_path() / ("vh_main_shot_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The script's stop at kMainWindowFrame, on the exact clock of a scripted run.
  const fs::path shot = folder / "stop1.png";
  // As in tests/app/classicshot: the window's run skips the leak check under the sanitizers.
  const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" timeout -k 10 600 " + std::string(VH_XVFB_RUN) +
                              " -a -s '-screen 0 1080x1920x24' '" + VH_GAME + "' --profile 1080x1920 --frames " +
                              std::to_string(kMainWindowFrame) + " --input '" + VH_TEST_DATA +
                              "/classic_meadow_play.json' --data '" + (folder / "data").string() + "' --screenshots '" +
                              folder.string() + "' > '" + (folder / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  vhtest::ScreenshotImage picture(shot);
  ASSERT_TRUE(picture.loaded());
  ASSERT_EQ(picture.width(), 1080);
  ASSERT_EQ(picture.height(), 1920);
  // The top bar, 90 pixels from the top: the selector page's profile, new-player gift, advert
  // card, sign-in and tips entries show, the video entry does not; the mail entry keeps its own
  // visibility.
  for (int shown : {-440, -300, -160, -20, 120}) EXPECT_GT(Coloured(picture, 540 + shown, 90), 2000) << shown;
  EXPECT_GT(Coloured(picture, 540 + 260, 90), 1000);
  EXPECT_LT(Coloured(picture, 540 + 400, 90), 100);
  // The dock, 120 pixels above the bottom: the scenes, home, events and rank buttons' icons.
  for (int slot : {1, 2, 3, 4}) EXPECT_GT(Coloured(picture, 108 + 216 * slot, 1920 - 120), 1500) << slot;
  fs::remove_all(folder);
}

}  // namespace
