// The board rules on their own: placing the own result, the score texts, the countdown values
// and the award ranges of the sheet.
#include <gtest/gtest.h>

#include <vector>

#include "player/rank/RankAwardSheet.h"
#include "player/rank/RankPlacement.h"
#include "player/rank/RankScores.h"
#include "tests/player/rank/RankWorld.h"

namespace {

using vh::PlayerMiniInfo;
using vh::RankData;
using vh::RankPlacement;

// Keeps the order given, so callers pass scores from high to low as a board has them. Names run
// p0, p1 and so on, which keeps them apart from the own entry "me".
std::vector<PlayerMiniInfo> List(const std::vector<std::uint32_t>& scores) {
  std::vector<PlayerMiniInfo> list;
  for (std::uint32_t score : scores) {
    PlayerMiniInfo entry;
    entry.nickname = "p" + std::to_string(list.size());
    entry.score = score;
    list.push_back(entry);
  }
  return list;
}

std::vector<std::uint32_t> Scores(const std::vector<PlayerMiniInfo>& list) {
  std::vector<std::uint32_t> scores;
  for (const PlayerMiniInfo& entry : list) scores.push_back(entry.score);
  return scores;
}

TEST(RankPlacementTest, TheOwnRowRulesApplyInOrder) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> list;
    int ranking;
    // raw is the recorded result and own the score derived from it for the board. They differ on
    // time boards, as in the last case, where a raw value of 100000000 gives the score 0 and so
    // counts as no result.
    std::uint32_t raw, own;
    const char* shown;
    std::vector<std::uint32_t> after;
    int rankingAfter;
  };
  // In the second case the entry at index 3, the 40, is the player's old one and is removed. 70
  // then goes in behind the equal 70, at index 2, and reads "3". A list of two or more takes only
  // a score above its last entry, so 70 against {90, 70} stays out, while a list of one also takes
  // a lower score at its end.
  const Case cases[] = {
      {"the server's entry has the own score", {90, 70, 50}, 1, 70, 70, "2.", {90, 70, 50}, 1},
      {"own score changed: removed, back in after the equal scores", {90, 70, 50, 40}, 3, 70, 70, "3", {90, 70, 70, 50}, 2},
      {"not above the last of two or more", {90, 70}, -1, 70, 70, "999+", {90, 70}, -1},
      {"no result on a long list", {90, 70, 50}, -1, 0, 0, "999+", {90, 70, 50}, -1},
      {"no result on an empty list", {}, -1, 0, 0, "999+", {}, -1},
      {"an empty list takes any result", {}, -1, 12, 12, "1", {12}, 0},
      {"a list of one, own below it", {90}, -1, 12, 12, "2", {90, 12}, 1},
      {"a list of one, own above it", {9}, -1, 12, 12, "1", {12, 9}, 0},
      {"above everybody", {90, 70, 50}, -1, 95, 95, "1", {95, 90, 70, 50}, 0},
      {"ranking past the list counts as not listed", {90, 70, 50}, 5, 80, 80, "2", {90, 80, 70, 50}, 1},
      {"ranking below -1 counts as not listed", {90, 70, 50}, -4, 80, 80, "2", {90, 80, 70, 50}, 1},
      {"a time board without a result this week", {}, -1, 100000000, 0, "999+", {}, -1},
  };
  for (const Case& c : cases) {
    std::vector<PlayerMiniInfo> list = List(c.list);
    RankData data;
    data.ranking = c.ranking;
    PlayerMiniInfo own;
    own.nickname = "me";
    own.score = c.own;
    // Place changes both the list and data.ranking, so the two checks after it read what it left
    // behind.
    EXPECT_EQ(RankPlacement::Place(list, data, c.raw, own), c.shown) << c.name;
    EXPECT_EQ(Scores(list), c.after) << c.name;
    EXPECT_EQ(data.ranking, c.rankingAfter) << c.name;
    // Only a ranking that moved to a valid index means the own entry was inserted. When the
    // server's entry matches, the ranking stays and the entry keeps the server's name.
    if (data.ranking != c.ranking && data.ranking >= 0) {
      EXPECT_EQ(list[static_cast<std::size_t>(data.ranking)].nickname, "me") << c.name;
      // The stored ranking is the zero-based index; the text shown is one higher.
      EXPECT_EQ(list[static_cast<std::size_t>(data.ranking)].ranking, static_cast<std::uint32_t>(data.ranking)) << c.name;
    }
  }
}

TEST(RankPlacementTest, APlacedEntryMatchesOnTheNextDraw) {
  std::vector<PlayerMiniInfo> list = List({90, 50});
  RankData data;
  PlayerMiniInfo own;
  own.score = 60;
  EXPECT_EQ(RankPlacement::Place(list, data, 60, own), "2");
  // The first call left 60 at index 1 and set the ranking to 1. The second finds the own score
  // there, so it adds the dot and inserts nothing. Without that match each redraw would add
  // another own row.
  EXPECT_EQ(RankPlacement::Place(list, data, 60, own), "2.");
  EXPECT_EQ(Scores(list), (std::vector<std::uint32_t>{90, 60, 50}));
}

TEST(RankScoresTest, CountsAndTimesReadOnTheirBoards) {
  struct Case {
    int board;
    std::uint32_t raw;
    std::uint32_t score;
    const char* shown;
  };
  // Boards 3, 6, 9 and 12 hold times: 100000000 - 61500 = 99938500, and formatting turns it back
  // into 61.50 seconds. 1234 ms reads 1.23. A raw time of 0 must stay 0, since the plain
  // subtraction would turn a missing result into the best score possible.
  const Case cases[] = {
      {0, 42, 42, "42"},
      {1, 0, 0, "0"},
      {7, 1234567, 1234567, "1234567"},
      {3, 61500, 99938500, "61.50"},
      {6, 1234, 99998766, "1.23"},
      {9, 0, 0, "0"},
      {12, 100000000, 0, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vh::RankScores::GetRankSvrScores(c.board, c.raw), c.score) << c.board << " " << c.raw;
    EXPECT_EQ(vh::RankScores::FormatScores(c.board, c.score), c.shown) << c.board << " " << c.score;
  }
}

TEST(RankDataTest, RefreshTimeSplitsTheRemainingTimeAndKeepsItOnceItPassed) {
  struct Case {
    std::int64_t remaining;
    bool counted;
    int day, hour, minute;
  };
  // 90061 = 86400 + 3600 + 60 + 1, so it splits into 1, 1 and 1, and the odd second is dropped. A
  // remainder of 0 still counts; -1 is the first that does not.
  const Case cases[] = {
      {90061, true, 1, 1, 1}, {604800, true, 7, 0, 0}, {59, true, 0, 0, 0}, {0, true, 0, 0, 0}, {-1, false, 9, 9, 9}};
  for (const Case& c : cases) {
    RankData data;
    // The 9s are a marker: they survive only if RefreshTime leaves the fields alone, as the case
    // of -1 expects.
    data.RefreshDay = data.RefreshHour = data.RefreshMinute = 9;
    data.refreshTime = 1000000 + c.remaining;
    EXPECT_EQ(data.RefreshTime(1000000), c.counted) << c.remaining;
    EXPECT_EQ(data.RefreshDay, c.day) << c.remaining;
    EXPECT_EQ(data.RefreshHour, c.hour) << c.remaining;
    EXPECT_EQ(data.RefreshMinute, c.minute) << c.remaining;
  }
}

TEST(PlayerMiniInfoTest, TheAvatarTextIsParsedOnceWithTheDefaultForBadText) {
  struct Case {
    const char* icon;
    std::uint32_t head;
  };
  const vh::AvatarIconData defaults;
  // Empty text, text that is not JSON, and a Head of the wrong type all give the default, so a bad
  // entry from the server cannot stop the list from being drawn.
  for (const Case& c : {Case{R"({"Head":11001,"Hat":0})", 11001}, Case{"", defaults.Head}, Case{"not json", defaults.Head},
                        Case{R"({"Head":"x"})", defaults.Head}}) {
    PlayerMiniInfo info;
    info.icon = c.icon;
    EXPECT_EQ(info.GetIcon().Head, c.head) << c.icon;
    // The new text is valid, yet the first result stays, even when that was the default. Code that
    // changes icon after the first GetIcon sees no effect.
    info.icon = R"({"Head":12001})";
    EXPECT_EQ(info.GetIcon().Head, c.head) << c.icon << ": kept from the first read";
  }
}

class RankAwardSheetTest : public ::testing::Test {
 protected:
  // Award 1: rows "1", "2-3", "4-10" (packages 901 to 903); award 8 has a malformed cell first.
  static nlohmann::ordered_json Tables() {
    nlohmann::ordered_json tables = ranktest::Tables();
    // The two malformed cells stand before the good one, so a lookup that gave up at the first bad
    // cell would never reach "4-10".
    tables["Table"]["RankAward"]["8"] = {{{"Ranking", "1-2-3"}, {"PackageId", "981"}},
                                         {{"Ranking", "x"}, {"PackageId", "982"}},
                                         {{"Ranking", "4-10"}, {"PackageId", "983"}}};
    return tables;
  }
  void SetUp() override { world.awards().SetPackage("903", {{10000001, 200}}); }

  // Built from the fixture's own Tables, which is static and so can be called while the fixture is
  // still being made.
  vhtest::PlayerWindowWorld world{Tables()};
};

TEST_F(RankAwardSheetTest, TheFirstRowHoldingTheRankingIsBookedOnce) {
  struct Case {
    int ranking;
    const char* package;  // "" for none
  };
  // Both ends of a range belong to it: 3 is in "2-3" and 10 in "4-10". Rankings here count from 1,
  // unlike the zero-based ranking of a placed entry, so 0 finds no row.
  for (const Case& c : {Case{1, "901"}, Case{2, "902"}, Case{3, "902"}, Case{7, "903"}, Case{10, "903"}, Case{0, ""},
                        Case{11, ""}}) {
    const std::optional<std::string> package = vh::RankAwardSheet::PackageFor(1, c.ranking);
    EXPECT_EQ(package.value_or(""), c.package) << c.ranking;
  }
  // Looks up the package and delivers it in one call. The count checked after the second call
  // shows that a ranking without a row leaves the deliveries as they were.
  vh::RankAwardSheet::RankAward(1, 7);
  ASSERT_EQ(world.awards().deliveries().size(), 1u);
  EXPECT_EQ(world.awards().deliveries()[0].packageId, "903");
  for (const auto& popup : world.awards().deliveries()[0].popups) EXPECT_EQ(popup.place, vh::ResChangeLocation::RankAward);
  vh::RankAwardSheet::RankAward(1, 11);
  EXPECT_EQ(world.awards().deliveries().size(), 1u) << "no row holds 11: nothing is awarded";
}

TEST_F(RankAwardSheetTest, AMalformedCellIsShownLoggedAndSkipped) {
  EXPECT_EQ(vh::RankAwardSheet::PackageFor(8, 5).value_or(""), "983");
  world.game().Step();
  // One log line and one message box for each of the two bad cells, although the lookup itself
  // still succeeded.
  EXPECT_EQ(world.log().Count("Invalid format of RankAward.8"), 2);
  EXPECT_EQ(world.MessageBoxes(), (std::vector<int>{1221, 1221}));
}

}  // namespace
