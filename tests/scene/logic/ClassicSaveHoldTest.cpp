// The classic scene holds the player's saves from its completing find until the award is
// booked, and lets go when the scene goes without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/World.h"
#include "tests/scene/logic/ClassicFixture.h"
#include "tests/support/scene/ScriptedInterlude.h"
#include "ui/windows/WindowParams.h"

namespace {

using classictest::ClassicFixture;
using vh::SceneInfo;

// Destroys the scene and runs a frame so that its teardown takes effect before the holds are
// checked. f.scene must not be used afterwards.
void LeaveScene(ClassicFixture& f) {
  engine::Destroy(f.scene->gameObject());
  f.game.Step();
}

// Mission 2 of 3 with an end interlude, so the post step waits for its fade.
TEST(ClassicSaveHoldTest, TheMissionHoldsTheSavesThroughTheInterludeUntilItsAwardIsBooked) {
  // Follows the number of held saves through one completion: 0 after the first find, 1 after the
  // second, and still 1 with nothing booked while the interlude runs. What happens at its fade
  // depends on the case.
  struct Case {
    const char* name;
    SceneInfo::SceneType type;
    int autoShowUnlockScene;
    std::uint32_t successBefore;
    std::vector<std::string> bookings;
    int heldAfterPostStep;
  };
  // A second completion books nothing and still lets go of the saves. With autoShowUnlockScene at
  // -1 the post step neither books nor lets go, so the hold lasts until the scene is left.
  const Case cases[] = {
      {"first completion books its experience", SceneInfo::SceneType::Normal, 2, 0, {"exp:test1:10:1"}, 0},
      {"a master scene books its play-time gold", SceneInfo::SceneType::Normal2, 2, 0, {"gold:test1:10:1"}, 0},
      {"a second completion has nothing to book", SceneInfo::SceneType::Normal, 2, 1, {}, 0},
      {"the pause menu's exit books it later", SceneInfo::SceneType::Normal, -1, 0, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicFixture f;
    // The only Circle2Award row reaches up to a time of 100000, far above the play time here, so
    // the master case takes its 10 gold.
    f.InstallTable(R"({"Master": {"1": {"Point": 100}}, "Circle2Award": {"1": {"Time": 100000, "Gold": 10, "Master": 2}}})");
    f.WriteBundle("scenes_test1", {{"Outro", vhtest::SceneHarness::InterludeJson("Outro", false, 0, true, 0.4f)}});
    f.LoadBundle("scenes_test1");
    const std::string total = c.type == SceneInfo::SceneType::Normal2 ? "3,3,3,3,3" : "3";
    vh::SceneData& data = f.Earlier({.mission = "2", .totalStar = total, .expAward = 5,
                                     .autoShowUnlockScene = c.autoShowUnlockScene, .type = c.type});
    data.success = c.successBefore;
    f.Play({}, {.endInterlude = "Outro"});
    f.Find("key_a");
    EXPECT_EQ(f.player.HeldSaves(), 0) << "a find that completes nothing holds nothing";
    // The second find reaches mission 2, so success goes up by one and the saves are held from
    // here.
    f.Find("key_b");
    EXPECT_EQ(data.success, c.successBefore + 1);
    EXPECT_EQ(f.player.HeldSaves(), 1);
    auto* interlude = f.scene->gameObject()->GetComponentInChildren<vhtest::ScriptedInterlude>(true);
    ASSERT_NE(interlude, nullptr);
    EXPECT_TRUE(f.player.bookings.empty());

    // The bookings are compared with no frame in between, so the post step has to run within the
    // fade's end itself.
    interlude->FadeOut();
    EXPECT_EQ(f.player.bookings, c.bookings);
    EXPECT_EQ(f.player.HeldSaves(), c.heldAfterPostStep);
    LeaveScene(f);
    EXPECT_EQ(f.player.HeldSaves(), 0);
  }
}

// Mission 2 of 3 done on an earlier visit: the last find completes the scene, the notice comes
// first and its close opens the moon result, which books the award as it opens.
TEST(ClassicSaveHoldTest, TheLastFindHoldsTheSavesUntilTheMoonResultOpensOrTheSceneGoes) {
  // Two actors are found beforehand, so key_c is the third of 3 and completes the scene. The cases
  // differ in which windows have templates and in whether the notice is closed.
  struct Case {
    const char* name;
    std::vector<std::string> templates;
    bool closeNotice;
    int heldBeforeLeaving;
  };
  // Without a MoonAwardWindow template, closing the notice opens no result, so one hold remains
  // until the scene is left.
  const Case cases[] = {
      {"the notice's close opens the result", {"AllFoundOutWindow", "MoonAwardWindow"}, true, 0},
      {"the scene left with the notice open", {"AllFoundOutWindow", "MoonAwardWindow"}, false, 1},
      {"no result window: the visit ends without the award", {"AllFoundOutWindow"}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicFixture f(c.templates);
    vh::SceneData& data = f.Earlier({.mission = "2", .totalStar = "3", .moonLevel = "1,2,3"});
    data.GetKey("key_a").SetBeFound(true);
    data.GetKey("key_b").SetBeFound(true);
    data.success = 1;
    f.Play({});
    f.Find("key_c");
    // Gives the notice time to open; its parameters are needed below.
    f.game.StepFrames(30);
    EXPECT_EQ(f.player.HeldSaves(), 1);
    const vh::WindowParams* notice = vhtest::ParamWindow::Last("AllFoundOutWindow");
    ASSERT_NE(notice, nullptr);
    // Parameter 0 of the notice is its close action, and calling it stands in for the player
    // closing the window.
    if (c.closeNotice) (*vh::ParamAt<vh::Action>(*notice, 0))();
    EXPECT_EQ(f.player.HeldSaves(), c.heldBeforeLeaving);
    // Leaving must bring the count to 0 from either state: it drops a hold still open and does not
    // release one a second time.
    LeaveScene(f);
    EXPECT_EQ(f.player.HeldSaves(), 0);
  }
}

}  // namespace
