/*
 * Lets a survival round run out of time and follows the run to its award. The timeout opens the
 * coin game, whose taps become coins, and the award window opens once that game is over. The round
 * number and the seconds played are put into the data beforehand, so a single round can end a run
 * of any length. The award's parameters, the main scene's record and the logged events must then
 * agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scene/data/SceneData.h"
#include "tests/modes/survival/SurvivalFixture.h"

namespace {

using survivaltest::SurvivalFixture;

TEST(SurvivalRunEndTest, TheTimeOutEndsTheRunWithTheCoinGameTheRecordAndTheAward) {
  struct Case {
    int round;
    float playedBefore;
    int gold;
    int exp;
    std::string rounds;
    std::uint32_t success;
    std::string leave;
  };
  // Main limit 20 s; coins: four taps of the coin game. Gold base 3: round 1 pays coins only;
  // round 6 pays 100 x (6 - 3 + 1) + 4. Experience by x = round in single precision.
  for (const Case& c : {Case{1, 0.0f, 4, 462, "0", 0, "leave:40:20"}, Case{6, 150.0f, 404, 995, "5", 5, "leave:40:170"}}) {
    SurvivalFixture f;
    f.data->FinishedSceneCount = c.round;
    f.data->PlayedSeconds = c.playedBefore;
    vh::SceneSurvivalTimeLogic* logic = f.PlaySurvivalRound();
    f.PastStart();
    // PastStart() has already used about 0.1 s of the countdown, so 20.1 s more passes the 20 s
    // limit.
    f.scene.game.StepSeconds(20.1);
    ASSERT_NE(logic->GetGamePlayWindow(), nullptr) << c.round;
    EXPECT_EQ(logic->GetFailedWindow(), nullptr) << "no failed window and no revive";
    for (int i = 0; i < 4; ++i) vhtest::Click(logic->GetGamePlayWindow()->GamePlay.get());
    // At 2.8 s the coin game is still running; the next half second takes it to 3.3 s, past its
    // end.
    f.scene.game.StepSeconds(2.8);
    EXPECT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 0) << "the coin game runs first";
    f.scene.game.StepSeconds(0.5);
    ASSERT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1) << c.round;
    const vh::WindowParams& params = *vhtest::ModePlay::Last("SurvivalMoonAwardWindow");
    EXPECT_EQ(*vh::ParamAt<int>(params, 0), c.gold) << c.round;
    EXPECT_EQ(*vh::ParamAt<int>(params, 1), c.exp) << c.round;
    EXPECT_EQ(*vh::ParamAt<std::string>(params, 2), c.rounds);
    EXPECT_EQ((*vh::ParamAt<std::shared_ptr<const vh::SceneInfo>>(params, 3))->SceneId, 40);
    // The flag tells the window to show the round, as the award for round runs sets it.
    EXPECT_TRUE(*vh::ParamAt<bool>(params, 4));
    EXPECT_EQ(f.data->MainSceneData()->success, c.success);
    EXPECT_EQ(f.scene.follow->Count("mission:40"), 1) << "once per run";
    EXPECT_EQ(f.scene.follow->Count(c.leave), 1) << "seconds played over the run";
    EXPECT_EQ(std::count(f.runFollow->lines.begin(), f.runFollow->lines.end(), "check:OnPassFiveChallenge:" + c.rounds), 1);
    // Further time must not open a second award.
    f.scene.game.StepSeconds(5.0);
    EXPECT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1) << "one award";
  }
}

}  // namespace
