/*
 * Checks which row of a small weekday sheet supplies the scene ids for a day. Rows are tried from
 * the top and the first that fits wins, so row 2 is never the answer: row 1 already holds 1, 3 and
 * 5. The callback stands in for the player's record of wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/JsonData.h"
#include "selection/selector/ActivityLayout.h"

namespace {

using Ids = std::vector<std::string>;

engine::JsonData Sheet(const std::string& text) { return *engine::JsonData::Parse(text).value; }

TEST(ActivityLayoutTest, ARowAppliesWhenItsWeekHoldsTodaysDigitAndItsSceneWasWonExactlyOnce) {
  const engine::JsonData sheet = Sheet(R"({
    "1": {"Week": "135", "SceneCompleted": 0, "Scenes": "11,12"},
    "2": {"Week": "1,3,5", "SceneCompleted": 0, "Scenes": "21"},
    "3": {"Week": "2", "SceneCompleted": 9, "Scenes": "31,32,33"},
    "4": {"Week": "2,4", "SceneCompleted": 0, "Scenes": "41"},
    "5": {"Week": "7", "SceneCompleted": 0, "Scenes": "71"},
    "6": {"Week": "0", "SceneCompleted": 0, "Scenes": "0"},
    "7": {"Week": ".*", "SceneCompleted": 0, "Scenes": "99"}})");
  struct Case {
    int weekday;
    int success;
    Ids ids;
  };
  const Case cases[] = {
      {1, 0, {"11", "12"}},       // "135" on a Monday
      {3, 0, {"11", "12"}},       //
      {2, 1, {"31", "32", "33"}},  // its scene won once
      {2, 0, {"41"}},             // never won: the walk goes on
      {2, 2, {"41"}},             // won twice is not exactly once
      {4, 0, {"41"}},             //
      {7, 0, {"71"}},             // Sunday is 7
      {6, 0, {}},                 // no row names Saturday; "0" and ".*" match no day
  };
  for (const Case& c : cases) {
    // The callback reports wins for scene 9 alone, so a lookup under another id would get 0. On
    // day 2, one win stops at row 3, while 0 or 2 wins fall through to row 4.
    const Ids ids = vh::ActivityLayout::Pick(&sheet, c.weekday, [&](int sceneId) { return sceneId == 9 ? c.success : 0; });
    EXPECT_EQ(ids, c.ids) << "day " << c.weekday << " success " << c.success;
  }
  EXPECT_TRUE(vh::ActivityLayout::Pick(nullptr, 1, [](int) { return 0; }).empty());
}

}  // namespace
