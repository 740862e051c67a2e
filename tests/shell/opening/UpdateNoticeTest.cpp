/*
 * Checks the two notices a player may meet at the start: the update window, forced or optional,
 * and the tip about a new version. Each case builds a fresh world, opens the notice, taps it and
 * reads back the opened URLs or the names on the active stack. The tip also keeps a shown state
 * outside the world, so its test resets that by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "shell/opening/NewVersionTipsWindow.h"
#include "shell/opening/UpdateWindow.h"
#include "tests/shell/opening/OpeningWorld.h"

namespace {

constexpr const char* kAndroidStore = "https://play.example.invalid/store/apps/details?id=vesperhollow";
constexpr const char* kIosStore = "https://apps.example.invalid/app/vesperhollow";

vh::UpdateWindow* OpenUpdate(vhtest::OpeningWorld& world, bool forced, const std::string& url) {
  world.windows->ActiveWindowStack()->CreateWindow("UpdateWindow", "global", {forced, url});
  // One frame is run before the window is looked up; the result is null if the top window is of
  // another type, which callers assert on.
  world.net.game.Step();
  return world.TopWindow<vh::UpdateWindow>();
}

TEST(UpdateNoticeTest, TheButtonOpensAWebLinkElseTheStorePageOfThePlatform) {
  struct Case {
    std::string url;
    engine::RuntimePlatform platform;
    std::string opened;
  };
  // A link is opened as given only with an http or https scheme. An empty, file or intent link
  // falls back to a store page: the Android one on Android, the other one on Linux too.
  for (const Case& c : {Case{"https://example.invalid/update", engine::RuntimePlatform::LinuxPlayer, "https://example.invalid/update"},
                        Case{"http://example.invalid/u", engine::RuntimePlatform::Android, "http://example.invalid/u"},
                        Case{"", engine::RuntimePlatform::LinuxPlayer, kIosStore},
                        Case{"", engine::RuntimePlatform::Android, kAndroidStore},
                        Case{"file:///etc/passwd", engine::RuntimePlatform::LinuxPlayer, kIosStore},
                        Case{"intent://open#Intent;end", engine::RuntimePlatform::Android, kAndroidStore}}) {
    // A new world per case starts with an empty openedUrls, so the two taps must leave exactly two
    // entries.
    vhtest::OpeningWorld world;
    engine::Application::SetPlatform(c.platform);
    vh::UpdateWindow* window = OpenUpdate(world, true, c.url);
    ASSERT_NE(window, nullptr);
    vhtest::OpeningWorld::Tap(window->Button.get());
    vhtest::OpeningWorld::Tap(window->Button.get());  // again and again: the window stays
    EXPECT_EQ(world.openedUrls, (std::vector<std::string>{c.opened, c.opened})) << c.url;
    EXPECT_EQ(world.ActiveWindows(), std::vector<std::string>{"UpdateWindow"});
  }
}

TEST(UpdateNoticeTest, AForcedNoticeCannotBeTappedAwayAnOptionalOneCan) {
  for (bool forced : {true, false}) {
    vhtest::OpeningWorld world;
    vh::UpdateWindow* window = OpenUpdate(world, forced, "");
    ASSERT_NE(window, nullptr);
    // The notice text differs as well: 1159 when forced, 1157 when optional.
    EXPECT_EQ(window->Content->TextId(), forced ? 1159 : 1157);
    EXPECT_EQ(window->CloseButton->gameObject()->activeSelf(), !forced);
    // The same tap on the background leaves the forced window on the stack (1) and removes the
    // optional one (0).
    vhtest::OpeningWorld::Tap(window->Background.get());
    world.net.game.Step();
    EXPECT_EQ(world.ActiveWindows().size(), forced ? 1u : 0u) << forced;
  }
  // The loop closed the optional notice by its background; this pass closes it by its button.
  vhtest::OpeningWorld world;
  vh::UpdateWindow* window = OpenUpdate(world, false, "");
  vhtest::OpeningWorld::Tap(window->CloseButton.get());
  world.net.game.Step();
  EXPECT_TRUE(world.ActiveWindows().empty());
}

TEST(UpdateNoticeTest, TheNewVersionTipShowsOncePerRunAndOnlyWhenConfigured) {
  {
    vhtest::OpeningWorld world;
    // The shown flag is static and outlives a world, so a tip shown by an earlier test would
    // suppress this one.
    vh::NewVersionTipsWindow::ResetShown();
    world.Configure("<HasNewVersion>1</HasNewVersion>");
    vh::NewVersionTipsWindow::Show();
    world.net.game.Step();
    // Asked again while the first tip is still open: the stack must hold one window, not two.
    vh::NewVersionTipsWindow::Show();
    world.net.game.Step();
    EXPECT_EQ(world.ActiveWindows(), std::vector<std::string>{"NewVersionTipsWindow"});
    vhtest::OpeningWorld::Tap(world.TopWindow<vh::NewVersionTipsWindow>()->CloseButton.get());
    world.net.game.Step();
    EXPECT_TRUE(world.ActiveWindows().empty());
    vh::NewVersionTipsWindow::Show();  // after a log-out the run is the same: no second tip
    world.net.game.Step();
    EXPECT_TRUE(world.ActiveWindows().empty());
  }
  vhtest::OpeningWorld world;
  // The block above has used up the run's one tip. Without this reset the stack would stay empty
  // whatever the configured value, and the check on 0 would prove nothing.
  vh::NewVersionTipsWindow::ResetShown();
  world.Configure("<HasNewVersion>0</HasNewVersion>");
  vh::NewVersionTipsWindow::Show();
  world.net.game.Step();
  EXPECT_TRUE(world.ActiveWindows().empty());
}

}  // namespace
