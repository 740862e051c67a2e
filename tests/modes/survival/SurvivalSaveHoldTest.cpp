// A survival round's completing find holds the player's saves no longer than its scene lives,
// and the run's end books its record and its award in one step, holding nothing.
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "scene/data/SceneData.h"
#include "tests/modes/survival/SurvivalFixture.h"

namespace {

using survivaltest::SurvivalFixture;

TEST(SurvivalSaveHoldTest, ARoundsHoldGoesWithItsSceneAndTheRunsEndHoldsNothing) {
  {
    SCOPED_TRACE("a completed round");
    SurvivalFixture f;
    f.PlaySurvivalRound();
    f.PastStart();
    vhtest::Tap(f.ActorNamed("key_a"));
    vhtest::Tap(f.ActorNamed("key_b"));
    EXPECT_EQ(f.catalogue->player.HeldSaves(), 1);
    f.scene.game.StepSeconds(3.0);
    ASSERT_EQ(f.data->FinishedSceneCount, 2);
    engine::Ref<engine::GameObject> round(f.played->gameObject());
    if (round) engine::Destroy(round.get());
    f.scene.game.Step();
    EXPECT_EQ(f.catalogue->player.HeldSaves(), 0);
  }
  {
    SCOPED_TRACE("the run's end");
    SurvivalFixture f;
    f.data->FinishedSceneCount = 6;
    f.PlaySurvivalRound();
    f.PastStart();
    f.scene.game.StepSeconds(20.1 + 3.3);  // the main limit, then the coin game
    ASSERT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1);
    EXPECT_EQ(f.data->MainSceneData()->success, 5u);
    EXPECT_EQ(f.catalogue->player.HeldSaves(), 0);
  }
}

}  // namespace
