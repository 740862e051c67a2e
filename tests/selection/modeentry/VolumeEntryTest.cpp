/*
 * Checks that the volume window asks for the microphone before it takes stamina for a start. Each
 * test scripts the permission's answer, opens the window, taps OpenButton and then reads the
 * stamina, the loading switch and the back count. Payment and the switch follow only from a
 * granted request; a denial changes nothing and leaves the same window ready for another tap.
 */
#include <gtest/gtest.h>

#include "selection/modeentry/VolumeSceneWindow.h"
#include "tests/selection/modeentry/ModeEntryFixture.h"

namespace {

using modeentrytest::ModeEntryTest;
using Script = vhtest::ScriptedPermission::Script;

TEST_F(ModeEntryTest, TheVolumeWindowShowsTimesOfTheRowsRecordAndAsksForTheMicrophoneBeforePaying) {
  // The stored value is in thousandths: 12340 is shown as 12.34.
  record().GetOrNewScene("volumemode")->success = 12340;
  // Hold leaves the request open until Answer is called, so the state between tap and answer can
  // be checked.
  world.permissions().script = Script::Hold;
  vh::VolumeSceneWindow* window = Open<vh::VolumeSceneWindow>(44);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StaminaText->text(), "2");
  EXPECT_EQ(window->DescriptionText->Params(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(First(window->RankHistLvlText.get()), "12.34");
  EXPECT_EQ(window->RankHistLvlText->TextId(), 1241);
  EXPECT_EQ(First(window->RankWeekLvlText.get()), "100000.00") << "no best in the period";
  EXPECT_EQ(window->RankWeekLvlText->TextId(), 1242);
  Arm();
  world.Tap(window->OpenButton.get());
  ASSERT_EQ(world.permissions().requests, (std::vector<vh::AuthorizationKind>{vh::AuthorizationKind::Microphone}));
  EXPECT_FLOAT_EQ(record().stamina, 20) << "nothing paid while the microphone is asked";
  world.permissions().Answer(true);
  world.game().StepFrames(1);
  EXPECT_FLOAT_EQ(record().stamina, 18);
  EXPECT_TRUE(world.loading().IsSwitching());
  world.game().StepSeconds(1.0);
  EXPECT_EQ(backs, 1) << "the volume window closes with onBack as the loading window comes up";
  EXPECT_EQ(world.Window("VolumeSceneWindow"), nullptr);
}

TEST_F(ModeEntryTest, ADeniedMicrophoneTakesNoStaminaAndLeavesTheVolumeWindowOpen) {
  world.permissions().script = Script::Cancel;
  vh::VolumeSceneWindow* window = Open<vh::VolumeSceneWindow>(44);
  Arm();
  world.Tap(window->OpenButton.get());
  world.game().StepSeconds(1.0);
  EXPECT_FLOAT_EQ(record().stamina, 20);
  EXPECT_FALSE(world.loading().IsSwitching());
  EXPECT_NE(world.Window("VolumeSceneWindow"), nullptr);
  EXPECT_EQ(backs, 0);

  // The window that survived the denial takes this tap, and 20 - 2 leaves 18.
  world.permissions().script = Script::Grant;
  world.Tap(window->OpenButton.get());
  EXPECT_FLOAT_EQ(record().stamina, 18) << "a later start proceeds";
}

}  // namespace
