// The road's input script played by the game in its window on a virtual display, online against a
// loopback test game server, a screenshot at each numbered stop, each checked for the colours of
// what that stop shows. The pictures
// stay in the build tree (road-screenshots) for CI to keep.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/ScreenshotImage.h"
#include "tests/support/gameserver/TestGameServer.h"

namespace {

namespace fs = std::filesystem;

using Pixel = std::function<bool(const unsigned char*)>;

// The top bar's sign-in entry (a calendar with a red header), the centred tile's orange frame,
// the home's bricks below the middle, the purple buttons of the exit question and the settings,
// the failed window's dimmed purple exit and green revive, the activity page's dark tiles.
const Pixel kRed = [](const unsigned char* p) { return p[0] > 180 && p[1] < 90 && p[2] < 90; };
const Pixel kOrange = [](const unsigned char* p) { return p[0] > 200 && p[1] > 120 && p[1] < 200 && p[2] < 80; };
const Pixel kBrick = [](const unsigned char* p) { return p[0] > 80 && p[0] - p[2] > 50 && p[1] < p[0] * 0.7; };
const Pixel kPurple = [](const unsigned char* p) {
  return p[0] > 90 && p[0] < 130 && p[1] > 60 && p[1] < 100 && p[2] > 150 && p[2] < 190;
};

const Pixel kDimPurple = [](const unsigned char* p) {
  return p[0] > 65 && p[0] < 100 && p[1] > 50 && p[1] < 80 && p[2] > 110 && p[2] < 145;
};
const Pixel kTile = [](const unsigned char* p) {
  return p[0] > 40 && p[0] < 62 && p[1] > 36 && p[1] < 56 && p[2] > 55 && p[2] < 76;
};
const Pixel kGreen = [](const unsigned char* p) { return p[0] < 80 && p[1] > 120 && p[1] < 160 && p[2] > 60 && p[2] < 100; };

struct Box {
  int x0, y0, x1, y1;
};
constexpr Box kSignIn{462, 33, 580, 145};
constexpr Box kCentredTile{340, 280, 740, 680};
constexpr Box kLowerHalf{0, 1300, 1080, 1700};
constexpr Box kYes{150, 1090, 510, 1230};
constexpr Box kNo{570, 1090, 930, 1230};
constexpr Box kFailedExit{180, 1160, 500, 1280};
constexpr Box kFailedRevive{580, 1160, 900, 1280};
constexpr Box kActivityTiles{100, 415, 980, 1300};
constexpr Box kSetupTitle{160, 265, 920, 375};
constexpr Box kSetupSound{240, 755, 840, 865};

int Count(const vhtest::ScreenshotImage& picture, const Box& box, const Pixel& test) {
  return picture.Count(box.x0, box.y0, box.x1, box.y1, test);
}

TEST(RoadScreenshot, EachStopOfTheRoadShowsItsWindow) {
  const fs::path shots = VH_ROAD_SHOTS;
  const fs::path data = fs::temp_directory_path() / ("vh_road_shot_" + std::to_string(::getpid()));
  fs::remove_all(shots);
  fs::remove_all(data);
  vhtest::TestGameServer server;
  fs::create_directories(data);
  const fs::path startScene = data / "startscene.json";
  ASSERT_TRUE(server.WriteOnlineStartScene(VH_START_SCENE, startScene.string()));
  // As in tests/app/classicshot: the window's run skips the leak check under the sanitizers.
  const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" timeout -k 10 900 " + std::string(VH_XVFB_RUN) +
                              " -a -s '-screen 0 1080x1920x24' '" + VH_GAME + "' --profile 1080x1920 --frames 27000 --input '" +
                              VH_ROAD_SCRIPT + "' --data '" + (data / "data").string() + "' --scene '" + startScene.string() + "' --screenshots '" + shots.string() + "' > '" +
                              (shots.parent_path() / "road-screenshots.log").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  auto open = [&](int stop) {
    auto picture = std::make_unique<vhtest::ScreenshotImage>(shots / ("stop" + std::to_string(stop) + ".png"));
    EXPECT_TRUE(picture->loaded()) << stop;
    if (picture->loaded()) {
      EXPECT_EQ(picture->width(), 1080);
      EXPECT_EQ(picture->height(), 1920);
    }
    return picture;
  };
  // 1: the selector page centred on the park, the sign-in entry still offered.
  if (auto p = open(1); p->loaded()) {
    EXPECT_GT(Count(*p, kSignIn, kRed), 2000);
    EXPECT_GT(Count(*p, kCentredTile, kOrange), 20000);
  }
  // 2 and 3: the sign-in entry gone once claimed; the selector page centred again.
  for (int stop : {2, 3}) {
    if (auto p = open(stop); p->loaded()) {
      EXPECT_LT(Count(*p, kSignIn, kRed), 100) << stop;
      EXPECT_GT(Count(*p, kCentredTile, kOrange), 20000) << stop;
    }
  }
  // 4: the timed scene's failed window, its exit and revive.
  if (auto p = open(4); p->loaded()) {
    EXPECT_GT(Count(*p, kFailedExit, kDimPurple), 25000);
    EXPECT_GT(Count(*p, kFailedRevive, kGreen), 25000);
  }
  // 5: back on the activity page after the run's award, its eight tiles.
  if (auto p = open(5); p->loaded()) {
    EXPECT_GT(Count(*p, kActivityTiles, kTile), 400000);
  }
  // 6: the home's bricks fill the lower half.
  if (auto p = open(6); p->loaded()) {
    EXPECT_GT(Count(*p, kLowerHalf, kBrick), 100000);
  }
  // 7: the settings window, its title and sound switch.
  if (auto p = open(7); p->loaded()) {
    EXPECT_GT(Count(*p, kSetupTitle, kPurple), 50000);
    EXPECT_GT(Count(*p, kSetupSound, kPurple), 40000);
  }
  // 8: the exit question's yes and no.
  if (auto p = open(8); p->loaded()) {
    EXPECT_GT(Count(*p, kYes, kPurple), 30000);
    EXPECT_GT(Count(*p, kNo, kPurple), 30000);
  }
  std::error_code error;
  fs::remove_all(data, error);
}

}  // namespace
