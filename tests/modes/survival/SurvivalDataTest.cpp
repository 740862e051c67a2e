/*
 * Checks the survival run's data and scene targets: the order of sub-scenes, the first target's
 * load and a round played by a variant logic. SurvivalData shuffles its own list when built and
 * hands out a target for each following round. The fixture supplies the catalogue, the settings
 * and a switch probe, so it must exist before any data or target is made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/switch/LoadingManager.h"
#include "modes/survival/SceneSurvivalTimeGreatWallLogic.h"
#include "modes/survival/SurvivalSceneTarget.h"
#include "platform/math/Random.h"
#include "scene/catalogue/SceneManager.h"
#include "tests/modes/survival/SurvivalFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using survivaltest::kMain;
using survivaltest::kRefresh;
using survivaltest::SurvivalFixture;

TEST(SurvivalDataTest, RoundsWalkTheRunsShuffledCopyFromItsFirstEntry) {
  SurvivalFixture f;
  engine::Random::InitState(11);
  auto data = std::make_shared<vh::SurvivalData>(kMain, kRefresh);
  const std::vector<int> order = data->SubSceneIds();
  EXPECT_EQ(f.catalogue->scenes->GetRelationInfo(kMain)->SubSceneId(), (std::vector<int>{1, 2, 3}))
      << "the catalogue keeps its order for the moon colours";
  EXPECT_EQ(data->RemainTime, 20);
  // Zero does not mean that no extension is left: with this same setting of 1, a round still
  // offers one advert.
  EXPECT_EQ(data->RemainExtendTimes, 0);
  EXPECT_EQ(data->GetFirstSceneId(), order[0]);
  std::vector<int> rounds;
  for (int i = 0; i < 4; ++i) rounds.push_back(data->GetNextSceneTarget()->TargetSceneId());
  // The first entry belongs to the opening round, so the next targets start at index 1 and wrap
  // after index 2.
  EXPECT_EQ(rounds, (std::vector<int>{order[1], order[2], order[0], order[1]}));
}

TEST(SurvivalDataTest, ASingleSubSceneIsReplayedEveryRound) {
  SurvivalFixture f({.subScenes = "1"});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.data->GetNextSceneTarget()->TargetSceneId(), 1);
}

TEST(SurvivalDataTest, TheMainTargetMarksTheMainSceneAndLogsAMissingFirstRow) {
  // Sub-scene 99 has no catalogue row, so the first target has nothing to load.
  SurvivalFixture f({.subScenes = "99"});
  vhtest::LogCapture log;
  vh::SurvivalMainSceneTarget target(kMain, kRefresh);
  EXPECT_EQ(f.scene.player.lastSceneId, kMain);
  EXPECT_EQ(f.scene.player.lastMasterSceneId, kMain);
  EXPECT_EQ(target.TargetSceneId(), 99);
  EXPECT_EQ(target.Preload(), vh::WaitReturn::Continue);
  EXPECT_TRUE(log.Contains("No found sceneId:99"));
  f.scene.game.StepFrames(3);
  EXPECT_EQ(target.Postload(), vh::WaitReturn::Continue) << "the load ends without a scene and the switch goes on";
  EXPECT_EQ(target.Scene(), nullptr);
}

TEST(SurvivalDataTest, AVariantPlaysTheSurvivalRound) {
  SurvivalFixture f;
  auto* logic = f.PlayRound<vh::SceneSurvivalTimeGreatWallLogic>(
      [&f](vh::SceneSurvivalTimeGreatWallLogic& l) { l.SceneInitial(f.data); });
  // Only PlaySurvivalRound() fills the fixture's window, so a round played through PlayRound()
  // must set it by hand.
  f.window = logic->GetTimeoutWindow();
  ASSERT_NE(f.window, nullptr);
  f.PastStart();
  f.CompleteRound();
  // The count is the number of the round in play, so completing the first makes it 2.
  EXPECT_EQ(f.data->FinishedSceneCount, 2);
  EXPECT_TRUE(vh::LoadingManager::GetSingleton()->IsSwitching());
}

}  // namespace
