/*
 * Opens the survival round banner over a played scene and steps game time to pin when it closes.
 * Open() plays the scene first, because the window needs its stack, then passes the round, a
 * closing callback, the seconds and the wait flag. The callback raises closed at the end of the
 * fade, while the window itself is checked for removal two frames later.
 */
#include <gtest/gtest.h>

#include <memory>

#include "modes/runs/SurvivalRoundWindow.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/ui/Text.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/runs/RunPlay.h"

namespace vhtest {
namespace {

class RoundBannerTest : public ::testing::Test {
 protected:
  RunPlay play{{}};
  int closed = 0;

  vh::SurvivalRoundWindow* Open(int round, float seconds, bool wait) {
    // The banner lives on the scene's window stack.
    play.Play<vh::SceneLogicBase>(play.Row({}, 60));
    vh::OpenModeWindow(vh::SurvivalRoundWindow::kWindowName, {round, vh::Action([this] { ++closed; }), seconds, wait});
    return play.Banner();
  }
};

TEST_F(RoundBannerTest, ATimedBannerClosesAfterItsDurationAndTheFadeWhateverIsTapped) {
  vh::SurvivalRoundWindow* banner = Open(2, 3.0f, false);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->RoundText->text(), "2");
  EXPECT_FALSE(banner->ClickToContinue->activeSelf());
  Click(banner->Background.get());
  banner->OnBackClick();
  // This stops at 3.4 s, inside the 3 s shown plus the 0.5 s fade, and the next step reaches 3.6
  // s. The tap and back key above must not shorten that.
  play.scene.game.StepSeconds(3.4);
  EXPECT_EQ(closed, 0);
  EXPECT_NE(play.Banner(), nullptr);
  play.scene.game.StepSeconds(0.2);
  EXPECT_EQ(closed, 1);
  play.scene.game.StepFrames(2);
  EXPECT_EQ(play.Banner(), nullptr);
}

TEST_F(RoundBannerTest, AWaitingBannerStaysUntilATapOrTheBackKeyThenFades) {
  for (bool byBackKey : {false, true}) {
    // Both passes share one fixture, so without this reset the second would start at 1.
    closed = 0;
    vh::SurvivalRoundWindow* banner = Open(1, 3.0f, true);
    ASSERT_NE(banner, nullptr) << byBackKey;
    EXPECT_TRUE(banner->ClickToContinue->activeSelf());
    play.scene.game.StepSeconds(10.0);
    EXPECT_EQ(closed, 0) << byBackKey;
    if (byBackKey) banner->OnBackClick();
    else Click(banner->Background.get());
    play.scene.game.StepSeconds(0.4);
    EXPECT_EQ(closed, 0) << byBackKey;
    play.scene.game.StepSeconds(0.2);
    EXPECT_EQ(closed, 1) << byBackKey;
    play.scene.game.StepFrames(2);
  }
}

}  // namespace
}  // namespace vhtest
