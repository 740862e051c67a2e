/*
 * Checks how a text, either a profile name or a width and height joined by "x", becomes a screen
 * profile, and which texts give none.
 */
#include "platform/device/ParseDeviceProfile.h"

#include <gtest/gtest.h>

namespace {

using engine::ScreenOrientation;

struct ProfileCase {
  const char* text;
  int width;
  int height;
  ScreenOrientation orientation;
};

TEST(ParseDeviceProfile, NamedAndSizedProfiles) {
  // The orientation follows from the size: 800x600 is wider than tall and becomes LandscapeLeft,
  // while the square 500x500 counts as portrait. The separator may be a capital X.
  const ProfileCase cases[] = {
      {"phone", 540, 960, ScreenOrientation::Portrait},
      {"pad", 720, 960, ScreenOrientation::Portrait},
      {"800x600", 800, 600, ScreenOrientation::LandscapeLeft},
      {"600X800", 600, 800, ScreenOrientation::Portrait},
      {"500x500", 500, 500, ScreenOrientation::Portrait},
  };
  for (const auto& c : cases) {
    auto profile = engine::ParseDeviceProfile(c.text);
    // ASSERT ends the test here, before an empty result is dereferenced below.
    ASSERT_TRUE(profile) << c.text;
    EXPECT_EQ(profile->width, c.width) << c.text;
    EXPECT_EQ(profile->height, c.height) << c.text;
    EXPECT_EQ(profile->orientation, c.orientation) << c.text;
    EXPECT_GT(profile->dpi, 0) << c.text;
    EXPECT_EQ(profile->safeArea, engine::Rect{}) << c.text << ": the whole screen is safe";
  }
  auto pad = engine::ParseDeviceProfile("pad");
  // 720 / 960 is 0.75, above the limit, where the phone's 540 / 960 is 0.5625. Without the casts
  // the integer division would give 0.
  EXPECT_GT(static_cast<float>(pad->width) / static_cast<float>(pad->height), 0.6f) << "counts as a pad";
  EXPECT_EQ(engine::ParseDeviceProfile("phone"), engine::DefaultWindowProfile());
}

TEST(ParseDeviceProfile, RefusesMalformedSizes) {
  // Names mind letter case, both sides must be positive whole numbers, and nothing may stand
  // before, between or after them; 99999 is refused as a size.
  for (const char* text : {"", "tablet", "Phone", "x", "540x", "x960", "0x960", "540x-1", "540x960x2", "54o x960",
                           "99999x960", " 540x960", "540 x960"})
    EXPECT_FALSE(engine::ParseDeviceProfile(text)) << '"' << text << '"';
}

}  // namespace
