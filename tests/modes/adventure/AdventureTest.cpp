/*
 * Plays adventure rounds on the fixture and checks the scene offers, the effect of each prop and
 * the two ways a round can end. A prop test picks its prop through PlayAdventureRound, waits out
 * the start and then uses it from the timer's hint button. Completing a round carries time over
 * and moves on to the next choice, while running out of time ends the run with an award window.
 * Tests of random results fix the seed and check ranges or properties, not exact draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "core/switch/LoadingManager.h"
#include "platform/math/Random.h"
#include "platform/tween/TweenPosition.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/effects/DecreaseEffect.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/effects/RadarEffect.h"
#include "tests/modes/adventure/AdventureFixture.h"

namespace {

using adventuretest::AdventureFixture;
using adventuretest::kMain;
using adventuretest::kRefresh;
using vh::GamePropType;

// The offer is a run of three taken from the data's own order of sub scenes. With three ids it is
// the whole list, and with two there is no offer at all. The catalogue's list must keep its order,
// because other runs read it too.
TEST(AdventureTest, OffersAreDrawnFromTheRunsShuffledCopy) {
  {
    AdventureFixture four;
    for (int seed : {1, 2, 3}) {
      engine::Random::InitState(seed);
      auto offer = four.data->GenerateRandomScene(3);
      ASSERT_TRUE(offer);
      const std::vector<int>& order = four.data->SubSceneIds();
      EXPECT_EQ(*offer, (std::vector<int>{order[0], order[1], order[2]})) << "on four, the start can only be 0";
    }
    EXPECT_EQ(four.catalogue->scenes->GetRelationInfo(kMain)->SubSceneId(), (std::vector<int>{1, 2, 3, 4}));
  }
  {
    AdventureFixture three("1,2,3");
    auto whole = three.data->GenerateRandomScene(3);
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, three.data->SubSceneIds());
    std::vector<int> sorted = *whole;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
  }
  AdventureFixture two("1,2");
  EXPECT_FALSE(two.data->GenerateRandomScene(3));
}

// With 30 decoys a third is ten, and the accepted range of 4 to 18 leaves room for chance. Keys
// must all stay visible, or the round could not be completed. The extra node goes into HalfNodes
// before the logic starts.
TEST(AdventureTest, HalfHidesAboutAThirdOfTheDecoysAndSparesTheKeys) {
  AdventureFixture f;
  engine::Random::InitState(4);
  vhtest::SceneSpec spec;
  for (int i = 0; i < 30; ++i) spec.otherActors.push_back("decoy" + std::to_string(i));
  engine::GameObject* halfNode = nullptr;
  f.PlayAdventureRound(GamePropType::Half, spec, [&halfNode](vh::SceneAdventureTimeLogic& l) {
    halfNode = engine::GameObject::CreateUI("HalfNode", l.gameObject());
    l.PropParams.HalfNodes.emplace_back(halfNode);
  });
  f.PastStart();
  f.UseProp();
  auto* gloves = f.timer->gameObject()->GetComponentInChildren<vh::DecreaseEffect>();
  ASSERT_NE(gloves, nullptr) << "the gloves play on the timer";
  // Hiding happens at this call of the effect, not at the click. The test makes the call itself
  // instead of waiting for the animation, and does the same with OnFinished below.
  gloves->OnDecrease();
  int hidden = 0;
  for (const engine::Ref<vh::Actor>& actor : f.played->ActorList()) {
    if (actor->IsKey) EXPECT_TRUE(actor->gameObject()->activeSelf());
    else hidden += actor->gameObject()->activeSelf() ? 0 : 1;
  }
  EXPECT_GE(hidden, 4);
  EXPECT_LE(hidden, 18);
  EXPECT_FALSE(halfNode->activeSelf());
  gloves->OnFinished();
  f.scene.game.Step();
  EXPECT_EQ(f.timer->gameObject()->GetComponentInChildren<vh::DecreaseEffect>(), nullptr);
}

// The 20 seconds come from the setting AdventurePropExtraTime, so about 12.4 on the clock becomes
// about 32.4. The use takes the one stored hint.
TEST(AdventureTest, ExtraTimeAddsItsSecondsAndASecondTapPaysNothing) {
  AdventureFixture f;
  f.data->RemainTime = 20;
  f.PlayAdventureRound(GamePropType::ExtraTime);
  f.PastStart();
  while (f.timer->GetShowTime() > 12.4f) f.scene.game.Step();
  const float before = f.timer->GetShowTime();
  f.UseProp();
  EXPECT_NEAR(f.timer->GetShowTime(), before + 20.0f, 0.001f);
  EXPECT_FALSE(f.timer->ShowHintButton());
  EXPECT_EQ(f.scene.player.hintFindout, 0);
  vhtest::Click(f.timer->HintButton.get());
  // The click before this one had no hint to spend. Storing one now shows that the second use is
  // refused because the prop is spent, not for lack of hints.
  f.SetStoredHints(1);
  vhtest::Click(f.timer->HintButton.get());
  EXPECT_EQ(f.scene.player.hintFindout, 1) << "one prop a round";
  EXPECT_EQ(f.scene.follow->Count("usehint:42"), 1);
}

// With an offset setting of 300, the radar must land between 100 and 300 away from the key on x
// and on y separately. It never sits right on the key, and the small margins allow for float
// rounding.
TEST(AdventureTest, RadarLandsOffItsKeyOnEachAxis) {
  for (int seed : {1, 2, 3}) {
    AdventureFixture f;
    engine::Random::InitState(seed);
    f.PlayAdventureRound(GamePropType::Radar);
    f.PastStart();
    f.UseProp();
    auto* radar = f.played->SelectedActorsNode->GetComponentInChildren<vh::RadarEffect>();
    ASSERT_NE(radar, nullptr);
    const engine::Vector3 at = radar->transform()->position();
    const engine::Vector3 key = f.ActorNamed("key_a")->transform()->position();
    for (float off : {std::abs(at.x - key.x), std::abs(at.y - key.y)}) {
      EXPECT_GE(off, 99.89f);
      EXPECT_LE(off, 300.01f);
    }
  }
}

TEST(AdventureTest, HintMarksAKeyWithoutBringingTheButtonBack) {
  AdventureFixture f;
  f.PlayAdventureRound(GamePropType::Hint);
  f.PastStart();
  f.UseProp();
  EXPECT_NE(f.played->SelectedActorsNode->GetComponentInChildren<vh::HintKeyEffect>(), nullptr);
  EXPECT_FALSE(f.timer->ShowHintButton()) << "the marker does not bring the button back";
}

// The tween is added in the set callback, since the logic gathers tweens at the start of the
// round. The count of 1 is checked before the prop is used: gathering doesn't pause yet, using the
// prop does.
TEST(AdventureTest, FreezePausesTheTweensGatheredAtTheRoundsStart) {
  AdventureFixture f;
  engine::TweenPosition* tween = nullptr;
  f.PlayAdventureRound(GamePropType::Freeze, {}, [&tween](vh::SceneAdventureTimeLogic& l) {
    tween = l.SceneRoot()->ActorsNode->transform()->GetChild(0)->gameObject()->AddComponent<engine::TweenPosition>();
  });
  EXPECT_EQ(f.logic->FrozenTweenCount(), 1u);
  f.PastStart();
  f.UseProp();
  EXPECT_TRUE(tween->isPaused());
}

TEST(AdventureTest, BiggerGrowsTheActors) {
  AdventureFixture g;
  g.PlayAdventureRound(GamePropType::Bigger);
  g.PastStart();
  g.UseProp();
  EXPECT_FLOAT_EQ(g.ActorNamed("key_a")->transform()->localScale().x, 1.5f);
}

// The round ends with 9 whole seconds left and adds 20, giving 29. The bonus is the 20 for a round
// without a prop, not the 30, because Half was chosen but never used.
TEST(AdventureTest, ARoundEndClosesTheMenuAsksTheNextChoiceAndCarriesTheSeconds) {
  AdventureFixture f;
  f.data->RemainTime = 20;
  f.PlayAdventureRound(GamePropType::Half);
  f.PastStart();
  while (f.timer->GetShowTime() > 9.6f) f.scene.game.Step();
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  ASSERT_NE(f.logic->SetupWindow(), nullptr);
  EXPECT_FALSE(f.timer->Pause()) << "the menu leaves the clock running";
  f.Complete();
  f.scene.game.StepSeconds(3.0);
  EXPECT_EQ(f.logic->SetupWindow(), nullptr);
  EXPECT_EQ(f.data->RemainTime, 9 + 20);
  EXPECT_EQ(f.data->FinishedSceneCount, 2);
  EXPECT_EQ(f.data->MainSceneData()->enter, 1u);
  EXPECT_EQ(adventuretest::ReadyStandIn::opened, 1);
  EXPECT_NE(std::find(f.data->SubSceneIds().begin(), f.data->SubSceneIds().end(), f.data->CurrentSceneId()),
            f.data->SubSceneIds().end());
  EXPECT_TRUE(vh::LoadingManager::GetSingleton()->IsSwitching());
  // A completed round doesn't end the run, so no mission is reported yet. The time-out test sees
  // the report exactly once.
  EXPECT_EQ(f.scene.follow->Count("mission:42"), 0);
}

// The clock starts at 5 seconds and runs out during the 5.5 stepped. The menu is opened beforehand
// to show that the time-out closes it too.
TEST(AdventureTest, TheTimeOutEndsTheRunWithTheAwardOfTheRoundsCompleted) {
  AdventureFixture f;
  f.data->RemainTime = 5;
  f.PlayAdventureRound(GamePropType::Half);
  f.PastStart();
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  f.scene.game.StepSeconds(5.5);
  ASSERT_NE(f.logic->GetGamePlayWindow(), nullptr);
  f.scene.game.StepSeconds(3.5);
  EXPECT_EQ(f.logic->SetupWindow(), nullptr) << "closed before the award";
  ASSERT_EQ(vhtest::ModePlay::Opened("SurvivalMoonAwardWindow"), 1);
  const vh::WindowParams& params = *vhtest::ModePlay::Last("SurvivalMoonAwardWindow");
  // Gold base 1: round 1 pays its base; experience with k = 0.1 at x = 1.
  EXPECT_EQ(*vh::ParamAt<int>(params, 0), 100);
  EXPECT_EQ(*vh::ParamAt<int>(params, 1), 49);
  EXPECT_EQ(*vh::ParamAt<std::string>(params, 2), "0");
  EXPECT_TRUE(*vh::ParamAt<bool>(params, 4));
  EXPECT_EQ(f.scene.follow->Count("mission:42"), 1);
  EXPECT_EQ(f.scene.follow->Count("leave:42:5"), 1);
}

}  // namespace
