/*
 * Plays timed scenes to their end and checks what is recorded and which windows follow. The
 * completing find marks the record as a success and stops the clock; a coin game comes next where
 * the scene has one, then the moon or the master result window. The checks depend on this order,
 * so the game time is stepped in small, deliberate amounts between them. A second test times a
 * scene out and destroys it to see its windows go too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/data/SceneData.h"
#include "tests/modes/timed/TimedFixture.h"

namespace {

using timedtest::TimedFixture;

// A play of 7 s fits row 1, so the master window is expected to carry that row's Master value 2;
// falling through to row 2 would give 4.
constexpr const char* kCircle2Sheet = R"("Circle2Award": {"1": {"Time": 60, "Gold": 10, "Master": 2}, "2": {"Time": 600, "Gold": 20, "Master": 4}})";

TEST(EndSequenceTest, TheMissionEndsWithTheCoinGameTheBestTimeAndTheResult) {
  struct Case {
    const char* res;
    vh::SceneInfo::SceneType type;
    int limit;
    bool coinGame;
    bool master;
    std::uint32_t minTime;
  };
  // Against the first row, the second changes the scene name and loses the coin game, the third
  // changes the type and gets the master result, and the fourth has no time limit and so records a
  // time of 0.
  const std::vector<Case> cases{
      {"test1", vh::SceneInfo::SceneType::Normal, 60, true, false, 7},
      {"behappy", vh::SceneInfo::SceneType::Normal, 60, false, false, 7},
      {"test1", vh::SceneInfo::SceneType::Normal2, 60, true, true, 7},
      {"test1", vh::SceneInfo::SceneType::Normal, 0, true, false, 0},
  };
  for (const Case& c : cases) {
    TimedFixture f({}, kCircle2Sheet);
    // The 12 comes back as the last part of the "moon:1:12" follow event, which the master case
    // must not send.
    f.scene.player.moonCount = 12;
    vh::SceneTimeLogic* logic = f.PlayTimed({.res = c.res, .mission = "1", .type = c.type}, c.limit);
    f.PastStart();
    f.scene.game.StepSeconds(7.5);
    vhtest::Tap(f.ActorNamed("key_b"));
    vh::SceneData* data = f.scene.Record(*f.row);
    EXPECT_EQ(data->success, 1u);
    EXPECT_NE(data->lastFinishTime, 0);
    EXPECT_TRUE(f.window->Pause()) << "the clock stops at the mission";
    // The coin game opens after the find, so one step is needed before asking for its window.
    f.scene.game.Step();
    vh::GamePlayWindow* coins = logic->GetGamePlayWindow();
    ASSERT_EQ(coins != nullptr, c.coinGame) << c.res;
    if (coins) {
      // These four clicks are counted by the coin game and reach the result window as its last
      // parameter, which is 0 where no coin game ran.
      for (int i = 0; i < 4; ++i) vhtest::Click(coins->GamePlay.get());
      f.scene.game.StepSeconds(2.8);
      EXPECT_EQ(vhtest::ModePlay::Opened("MoonAwardWindow") + vhtest::ModePlay::Opened("Circle2AwardWindow"), 0)
          << "the coin game runs its HappyCoinTime first";
    }
    // With a coin game this makes 3.3 s since it opened, past its running time. Without one, this
    // half second is all the wait the result window gets.
    f.scene.game.StepSeconds(0.5);
    EXPECT_EQ(data->minTime, c.minTime);
    if (c.master) {
      EXPECT_EQ(vhtest::ModePlay::Opened("MoonAwardWindow"), 0);
      ASSERT_EQ(vhtest::ModePlay::Opened("Circle2AwardWindow"), 1);
      EXPECT_EQ(*vh::ParamAt<int>(*vhtest::ModePlay::Last("Circle2AwardWindow"), 0), 2) << "row 1: played under 60 s";
      EXPECT_EQ(data->moonLevel, 0) << "a master scene writes no moons";
      EXPECT_EQ(f.scene.follow->Count("moon:1:12"), 0);
      // The remaining checks concern the moon window, which a master scene does not open.
      continue;
    }
    ASSERT_EQ(vhtest::ModePlay::Opened("MoonAwardWindow"), 1) << c.res;
    const vh::WindowParams& params = *vhtest::ModePlay::Last("MoonAwardWindow");
    ASSERT_EQ(params.size(), 5u);
    EXPECT_EQ(*vh::ParamAt<int>(params, 0), static_cast<int>(c.minTime));
    EXPECT_EQ(*vh::ParamAt<int>(params, 1), 1);
    EXPECT_EQ(*vh::ParamAt<int>(params, 2), 3);
    EXPECT_EQ(*vh::ParamAt<vh::SceneData*>(params, 3), data);
    EXPECT_EQ(*vh::ParamAt<int>(params, 4), c.coinGame ? 4 : 0);
    EXPECT_EQ(data->moonLevel, 3);
    EXPECT_EQ(f.scene.follow->Count("moon:1:12"), 1);
  }
}

// A limit of 3 s is outrun by 3.5 s of play, so both the countdown and the failed window exist
// when the scene is destroyed.
TEST(EndSequenceTest, ReleaseClosesTheWindowsOfTheScene) {
  TimedFixture f;
  vh::SceneTimeLogic* logic = f.PlayTimed({}, 3);
  f.PastStart();
  f.scene.game.StepSeconds(3.5);
  ASSERT_NE(logic->GetFailedWindow(), nullptr);
  // The references are taken while the windows are alive and turn false once the objects are gone.
  // Raw pointers could not be tested after the destruction.
  engine::Ref<engine::GameObject> countdown(f.window->gameObject());
  engine::Ref<engine::GameObject> failed(logic->GetFailedWindow()->gameObject());
  engine::Destroy(f.played->gameObject());
  f.scene.game.Step();
  f.scene.game.Step();
  EXPECT_FALSE(countdown);
  EXPECT_FALSE(failed);
}

}  // namespace
