// A timed scene holds the player's saves from its completing find through the coin game until
// the result window books the award, and a scene that ends any other way holds nothing after.
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "scene/data/SceneData.h"
#include "tests/modes/timed/TimedFixture.h"

namespace {

using timedtest::TimedFixture;

// The single row reaches up to 600 s, so the short play of the master case falls within it.
constexpr const char* kCircle2Sheet = R"("Circle2Award": {"1": {"Time": 600, "Gold": 10, "Master": 2}})";

// Both result types go through the same steps, since each window must release the hold taken by
// the completing find. One hold is expected right after the find and must still be there while the
// result is pending.
TEST(TimedSaveHoldTest, TheCompletingFindHoldsTheSavesUntilTheResultWindowOpens) {
  const struct {
    const char* name;
    vh::SceneInfo::SceneType type;
    const char* resultWindow;
  } cases[] = {{"moon result", vh::SceneInfo::SceneType::Normal, "MoonAwardWindow"},
               {"master result", vh::SceneInfo::SceneType::Normal2, "Circle2AwardWindow"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TimedFixture f({}, kCircle2Sheet);
    f.PlayTimed({.mission = "1", .type = c.type}, 60);
    f.PastStart();
    vhtest::Tap(f.ActorNamed("key_b"));
    EXPECT_EQ(f.scene.Record(*f.row)->success, 1u);
    EXPECT_EQ(f.scene.player.HeldSaves(), 1);
    f.scene.game.StepSeconds(3.0);  // the coin game's HappyCoinTime
    ASSERT_EQ(vhtest::ModePlay::Opened(c.resultWindow), 0);
    EXPECT_EQ(f.scene.player.HeldSaves(), 1);
    // This brings the wait to 3.8 s since the find. The window check before it and the one after
    // it enclose the moment of the release.
    f.scene.game.StepSeconds(0.8);
    ASSERT_EQ(vhtest::ModePlay::Opened(c.resultWindow), 1);
    EXPECT_EQ(f.scene.player.HeldSaves(), 0);
  }
}

// In the first part a hold exists and destroying the scene must release it. In the second, one
// find out of a mission of two completes nothing, so the time-out must end with no hold.
TEST(TimedSaveHoldTest, ASceneLeftBeforeItsResultOrTimedOutHoldsNothing) {
  {
    SCOPED_TRACE("left during the coin game");
    TimedFixture f;
    f.PlayTimed({.mission = "1"}, 60);
    f.PastStart();
    vhtest::Tap(f.ActorNamed("key_b"));
    f.scene.game.StepSeconds(1.0);
    // The hold is confirmed first; otherwise the zero after the destruction would prove nothing.
    ASSERT_EQ(f.scene.player.HeldSaves(), 1);
    engine::Destroy(f.played->gameObject());
    f.scene.game.Step();
    EXPECT_EQ(f.scene.player.HeldSaves(), 0);
    EXPECT_EQ(vhtest::ModePlay::Opened("MoonAwardWindow"), 0);
  }
  {
    SCOPED_TRACE("timed out");
    TimedFixture f;
    vh::SceneTimeLogic* logic = f.PlayTimed({}, 3);
    f.PastStart();
    // This find does not complete the mission, so the clock runs on to its limit of 3 s.
    vhtest::Tap(f.ActorNamed("key_a"));
    f.scene.game.StepSeconds(3.5);
    EXPECT_NE(logic->GetFailedWindow(), nullptr);
    EXPECT_EQ(f.scene.player.HeldSaves(), 0);
  }
}

}  // namespace
