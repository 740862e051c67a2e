/*
 * Plays a classic scene up to its last needed find and checks where that leads. The tests set up
 * an earlier visit, start the scene, find actors by name, and then compare the windows that
 * opened, the bookings, the selector switches and the player's scene record. Which windows can
 * open depends on the templates handed to the fixture, so leaving one out tests the way around it.
 */
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "tests/scene/logic/ClassicFixture.h"
#include "ui/windows/WindowParams.h"

namespace {

using classictest::ClassicFixture;
using vhtest::ParamWindow;
using vh::SceneInfo;

// Mission 3 of 4 key actors; key_a was found on an earlier visit, so this visit finds two. A
// master scene keeps no found flags: its mission is 2.
TEST(ClassicCompletionTest, TheMissionLeadsToTheAwardTheMenuOrTheSelector) {
  // The last three lists are what the case expects; the fields before them set up the scene and
  // the player's record.
  struct Case {
    const char* name;
    SceneInfo::SceneType type;
    int autoShowUnlockScene;
    std::uint32_t successBefore;
    bool menuMissing;
    std::vector<std::string> windows;
    std::vector<std::string> bookings;
    std::vector<std::string> switches;
  };
  // In the first case this visit finds two actors at 5 experience each, which books 10. The
  // selector entry names the window, the scene to unlock and whether the unlock is shown:
  // MainWindow:2:1 unlocks scene 2, and MainWindow:0:0 just goes back.
  const Case cases[] = {
      {"first completion: experience of this visit's finds, then the unlock", SceneInfo::SceneType::Normal, 2, 0, false, {},
       {"exp:test1:10:1"}, {"MainWindow:2:1"}},
      {"second completion goes straight back", SceneInfo::SceneType::Normal, 2, 1, false, {}, {}, {"MainWindow:0:0"}},
      {"-1 opens the pause menu and stays", SceneInfo::SceneType::Normal, -1, 0, false, {"SetupMenuWindow"}, {}, {}},
      {"-1 without the menu's window goes back", SceneInfo::SceneType::Normal, -1, 0, true, {}, {}, {"MainWindow:0:0"}},
      {"a master scene shows its play-time award", SceneInfo::SceneType::Normal2, 2, 0, false, {"Circle2AwardWindow"},
       {"gold:test1:10:1"}, {}},
  };
  for (const Case& c : cases) {
    // Leaving SetupMenuWindow out of the templates is what makes the pause menu unable to open.
    ClassicFixture f(c.menuMissing ? std::vector<std::string>{"Circle2AwardWindow"}
                                   : std::vector<std::string>{"SetupMenuWindow", "Circle2AwardWindow"});
    f.InstallTable(R"({"Master": {"1": {"Point": 100}}, "Circle2Award": {"1": {"Time": 100000, "Gold": 10, "Master": 2}}})");
    const std::string total = c.type == SceneInfo::SceneType::Normal2 ? "4,4,4,4,4" : "4";
    const std::string mission = c.type == SceneInfo::SceneType::Normal2 ? "2" : "3";
    vh::SceneData& data = f.Earlier({.mission = mission, .totalStar = total, .expAward = 5,
                                     .autoShowUnlockScene = c.autoShowUnlockScene, .type = c.type});
    // This find belongs to the earlier visit: it counts towards the mission but not towards the
    // finds of this visit.
    data.GetKey("key_a").SetBeFound(true);
    data.success = c.successBefore;
    f.Play({}, {.keyActors = {"key_a", "key_b", "key_c", "key_d"}});
    f.Find("key_b");
    // After key_b the mission is still one find short, so neither the success count nor the finish
    // time may have moved.
    EXPECT_EQ(data.success, c.successBefore) << c.name;
    EXPECT_EQ(data.lastFinishTime, 0) << c.name;
    f.Find("key_c");

    EXPECT_EQ(data.success, c.successBefore + 1) << c.name;
    EXPECT_GT(data.lastFinishTime, 0) << c.name;
    EXPECT_EQ(f.follow->Count("mission:1"), 1) << c.name;
    EXPECT_EQ(ParamWindow::Names(), c.windows) << c.name;
    EXPECT_EQ(f.player.bookings, c.bookings) << c.name;
    EXPECT_EQ(f.selector.switches, c.switches) << c.name;
    // Only the case that opens the pause menu gets in here; for the others the lookup gives null.
    if (const vh::WindowParams* menu = ParamWindow::Last("SetupMenuWindow")) {
      ASSERT_EQ(menu->size(), 4u);
      EXPECT_FALSE((*menu)[0].has_value());               // no back action
      EXPECT_EQ(*vh::ParamAt<int>(*menu, 1), 0);          // mission 3 - 3 found
      EXPECT_EQ(*vh::ParamAt<int>(*menu, 2), 2);          // found in this visit
      EXPECT_EQ(*vh::ParamAt<vh::SceneData*>(*menu, 3), &data);
    }
  }
}

TEST(ClassicCompletionTest, ThePauseButtonOpensTheMenuWithWhatIsLeftOfTheMission) {
  ClassicFixture f;
  f.Play({.mission = "3", .totalStar = "3"});
  f.Find("key_a");
  // The event is sent through the scene's own handler, so no button object is needed.
  f.scene->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  const vh::WindowParams* menu = ParamWindow::Last("SetupMenuWindow");
  ASSERT_NE(menu, nullptr);
  // One of three is found, which leaves 2 for the mission and 1 as the find of this visit.
  EXPECT_EQ(*vh::ParamAt<int>(*menu, 1), 2);
  EXPECT_EQ(*vh::ParamAt<int>(*menu, 2), 1);
}

// Mission 2 of 3, completed on an earlier visit: the last find completes the whole scene.
TEST(ClassicCompletionTest, AllFoundShowsTheNoticeThenTheMoonResult) {
  // The templates decide which windows can open; the windows and switches are what has to follow
  // from that.
  struct Case {
    const char* name;
    std::vector<std::string> templates;
    std::vector<std::string> windows;
    std::vector<std::string> switches;
  };
  const Case cases[] = {
      {"both windows", {"AllFoundOutWindow", "MoonAwardWindow"}, {"AllFoundOutWindow", "MoonAwardWindow"}, {}},
      {"no notice yet: the result at once", {"MoonAwardWindow"}, {"MoonAwardWindow"}, {}},
      {"neither window: back to the selector", {}, {}, {"MainWindow:0:0"}},
  };
  for (const Case& c : cases) {
    ClassicFixture f(c.templates);
    vh::SceneData& data = f.Earlier({.mission = "2", .totalStar = "3", .moonLevel = "1,2,3", .autoShowUnlockScene = 2});
    data.GetKey("key_a").SetBeFound(true);
    data.GetKey("key_b").SetBeFound(true);
    // The two earlier finds already met the mission of 2 and were counted as a success. The find
    // of key_c must therefore report only that all is found, and the count stays at 1.
    data.success = 1;
    f.Play({});
    f.Find("key_c");

    EXPECT_EQ(f.follow->Count("all:1"), 1) << c.name;
    EXPECT_EQ(f.follow->Count("mission:1"), 0) << c.name;
    // While the notice is open the result must wait. Running the action in its first parameter
    // stands for closing it, and only then may the moon window appear.
    if (const vh::WindowParams* notice = ParamWindow::Last("AllFoundOutWindow")) {
      EXPECT_EQ(ParamWindow::Names(), std::vector<std::string>{"AllFoundOutWindow"}) << c.name;
      const auto* closed = vh::ParamAt<vh::Action>(*notice, 0);
      ASSERT_NE(closed, nullptr);
      (*closed)();
    }
    // This is compared after the notice was closed, so the list holds both windows in the order
    // they opened.
    EXPECT_EQ(ParamWindow::Names(), c.windows) << c.name;
    EXPECT_EQ(f.selector.switches, c.switches) << c.name;
    EXPECT_EQ(data.success, 1u) << c.name;
    if (const vh::WindowParams* result = ParamWindow::Last("MoonAwardWindow")) {
      ASSERT_EQ(result->size(), 4u);
      EXPECT_EQ(*vh::ParamAt<int>(*result, 0), 3);  // found key actors
      EXPECT_EQ(*vh::ParamAt<int>(*result, 1), 1);  // found in this visit
      // With all three actors found, the row's moonLevel list 1,2,3 gives level 3.
      EXPECT_EQ(*vh::ParamAt<int>(*result, 2), 3);  // moon level
      EXPECT_EQ(*vh::ParamAt<vh::SceneData*>(*result, 3), &data);
    }
  }
}

}  // namespace
