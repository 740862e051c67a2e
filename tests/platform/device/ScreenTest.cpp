/*
 * Checks the screen facts that Screen reports for the profile in force, and the counter that tells
 * readers when the profile changed. A profile goes in through SetProfile, which refuses one
 * without a size, and comes out through static getters, with the safe area fitted to the screen on
 * the way. A device reset puts the default profile back and counts as a change when the profile
 * differs.
 */
#include "platform/device/Screen.h"

#include <gtest/gtest.h>

#include "tests/platform/device/DeviceTestSupport.h"

namespace engine {
namespace {

class ScreenTest : public testing::DeviceFixture {};

// A tall phone with a notch and a home bar.
const DeviceProfile kNotchedPhone{1125, 2436, Rect{0, 102, 1125, 2290}, 458, ScreenOrientation::Portrait};

TEST_F(ScreenTest, ReportsTheProfile) {
  Screen::SetProfile(kNotchedPhone);
  EXPECT_EQ(Screen::width(), 1125);
  EXPECT_EQ(Screen::height(), 2436);
  EXPECT_EQ(Screen::dpi(), 458);
  // The rectangle leaves 102 pixels free at one end and 2436 - 102 - 2290 = 44 at the other.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 102, 1125, 2290}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::profile(), kNotchedPhone);

  DeviceProfile turned{2436, 1125, Rect{132, 63, 2172, 1062}, 458, ScreenOrientation::LandscapeLeft};
  Screen::SetProfile(turned);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::safeArea(), turned.safeArea);
}

TEST_F(ScreenTest, ResetGivesThePortraitReferenceScreen) {
  Screen::SetProfile(kNotchedPhone);
  Device::Current().Reset();
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(ScreenTest, SafeAreaIsAlwaysInsideTheScreen) {
  struct Case {
    Rect given;
    Rect expected;
  };
  // A safe area is cut to the 1000 by 2000 screen. {-10, 50, 1100, 1900} reaches from -10 to 1090
  // across and becomes 0 to 1000, and {100, 1900, 800, 500} would end at 2400, so 100 of its
  // height is left. If nothing remains, as with an empty or fully outside rectangle, the whole
  // screen is used.
  const Case cases[] = {
      {Rect{}, Rect{0, 0, 1000, 2000}},
      {Rect{0, 0, 0, 100}, Rect{0, 0, 1000, 2000}},
      {Rect{-10, 50, 1100, 1900}, Rect{0, 50, 1000, 1900}},
      {Rect{100, 1900, 800, 500}, Rect{100, 1900, 800, 100}},
      {Rect{1500, 0, 10, 10}, Rect{0, 0, 1000, 2000}},
  };
  for (const Case& c : cases) {
    Screen::SetProfile(DeviceProfile{1000, 2000, c.given, 300, ScreenOrientation::Portrait});
    EXPECT_EQ(Screen::safeArea(), c.expected) << c.given.x << "," << c.given.y << " " << c.given.width << "x"
                                              << c.given.height;
  }
}

TEST_F(ScreenTest, ProfileWithoutSizeIsRefused) {
  Screen::SetProfile(kNotchedPhone);
  // Kept to show that a refused profile does not count as a change.
  int count = Screen::changeCount();
  Screen::SetProfile(DeviceProfile{0, 1920});
  Screen::SetProfile(DeviceProfile{1080, -1});
  EXPECT_EQ(Screen::profile(), kNotchedPhone);
  EXPECT_EQ(Screen::changeCount(), count);
  EXPECT_TRUE(Logged(LogType::Error, "Screen profile refused"));
}

TEST_F(ScreenTest, ChangeCountGrowsOnlyWithChanges) {
  // Compared with a starting value, since the reset in SetUp may already have moved the counter.
  int start = Screen::changeCount();
  Screen::SetProfile(kNotchedPhone);
  EXPECT_EQ(Screen::changeCount(), start + 1);
  // Setting an equal profile again is no change, so readers need not react.
  Screen::SetProfile(kNotchedPhone);
  EXPECT_EQ(Screen::changeCount(), start + 1);
  Device::Current().Reset();
  EXPECT_EQ(Screen::changeCount(), start + 2);
}

}  // namespace
}  // namespace engine
