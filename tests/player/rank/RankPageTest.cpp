// The rankings page over its demo template and a scripted game server: loading and the shared
// cache, the own row, the rows made, the countdown, the arrows, the award claim.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/World.h"
#include "player/data/PlayerData.h"
#include "player/rank/RankAwardTipsWindow.h"
#include "player/rank/RankItem.h"
#include "tests/player/rank/RankWorld.h"

namespace {

using ranktest::Entry;
using ranktest::RankWorld;
using vh::RankWindow;

// Type name of the board at index 0, the one a new page asks for first. AnswerLoad looks for it in
// quotes in the upload data, so a reply scripted under another name would leave that first request
// unanswered.
constexpr const char* kFirstBoard = "SuperMarketWeek";

// Collects the live rows in child order. Destroy only queues an object, so after a redraw the Grid
// can still hold rows of the earlier list; counting those would make the size checks fail. The
// pointers stay owned by the page's objects.
std::vector<vh::RankItem*> Rows(RankWindow* page) {
  std::vector<vh::RankItem*> rows;
  for (int i = 0; i < page->Grid->childCount(); ++i) {
    engine::GameObject* row = page->Grid->GetChild(i)->gameObject();
    if (!row->isDestroyQueued())
      if (auto* item = row->GetComponent<vh::RankItem>()) rows.push_back(item);
  }
  return rows;
}

// Scores fall by 10 per entry: three entries give 1000, 990 and 980. The subtraction is unsigned,
// so top must be at least 10 * (count - 1) or the last scores wrap to huge values; the default of
// 1000 is enough for 101 entries.
nlohmann::json Entries(int count, std::uint32_t top = 1000) {
  nlohmann::json entries = nlohmann::json::array();
  for (int i = 0; i < count; ++i) entries.push_back(Entry("player" + std::to_string(i), top - static_cast<std::uint32_t>(10 * i)));
  return entries;
}

// The own endless result of this week on board 1.
void SetEndlessWeek(vh::PlayerData& record, std::uint32_t result, std::int64_t finished) {
  vh::SceneData* scene = record.GetOrNewScene("supermarketmode");
  // In a helper this assertion returns from the helper only; the calling test records the failure
  // but runs on.
  ASSERT_NE(scene, nullptr);
  scene->totalTime = result;
  scene->lastFinishTime = finished;
}

TEST(RankPageTest, TheFirstVisitWaitsThenDrawsAndTheCacheServesEveryPageForTenMinutes) {
  RankWorld w;
  // Three frames of delay keep the reply out while the waiting state is checked; the five frames
  // stepped below are enough for it to arrive.
  w.AnswerLoad(kFirstBoard, w.Board(Entries(3)), 3);
  RankWindow* page = w.MakePage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->WaitNetNode->activeSelf());
  EXPECT_FALSE(page->RankNode->activeSelf());
  EXPECT_FALSE(page->AwardButton->activeSelf());
  w.world.game().StepFrames(5);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 1);
  EXPECT_TRUE(page->RankNode->activeSelf());
  EXPECT_FALSE(page->WaitNetNode->activeSelf());
  ASSERT_EQ(Rows(page).size(), 3u);
  EXPECT_EQ(Rows(page)[0]->NicknameText->text(), "player0");
  EXPECT_EQ(page->Title->Text(), "Market rush: this week");

  page->OnMainWinItemShow();
  w.world.game().StepFrames(3);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 1) << "a show within 600 s asks nothing";
  // One line is expected although the page was made and drawn before this, so the creation adds
  // none and the show adds one.
  EXPECT_EQ(w.world.follow().lines, (std::vector<std::string>{"check:OnRankList"}));

  RankWindow* second = w.MakePage();
  ASSERT_NE(second, nullptr);
  w.world.game().StepFrames(3);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 1) << "a new page instance finds the shared cache";
  EXPECT_TRUE(second->RankNode->activeSelf());
  EXPECT_EQ(Rows(second).size(), 3u);

  // 601 s is one second past the cache's life. The new reply has two entries instead of three, so
  // the row count below tells a fresh list from the cached one.
  w.world.game().clock().SetUnixMillis(w.world.game().clock().UnixMillis() + 601000);
  w.AnswerLoad(kFirstBoard, w.Board(Entries(2)));
  page->OnMainWinItemShow();
  w.world.game().StepFrames(4);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 2) << "after 600 s the next show asks again";
  EXPECT_EQ(Rows(page).size(), 2u);
}

TEST(RankPageTest, TheOwnRowIsPlacedIntoTheListShown) {
  struct Case {
    const char* name;
    std::uint32_t result;  // this week's own result; 0: none
    int ranking;
    int clearable;
    const char* shown;
    std::size_t rows;
  };
  // The list is 1000, 990, 980. A 990 with ranking 1 matches the server's own entry, shown as "2."
  // with the dot. With 995 and ranking 2 the stale 980 entry is removed and the own one goes in at
  // index 1, so the place is "2" and the count stays at three. 970 is below the last entry and is
  // not inserted.
  const Case cases[] = {
      {"the server lists the own result", 990, 1, 1, "2.", 3},
      {"a better result than the server knows", 995, 2, 1, "2", 3},
      {"not above the last of the list", 970, -1, 1, "999+", 3},
      {"no result this week", 0, -1, 1, "999+", 3},
      {"a board not cleared weekly has no own weekly result", 995, -1, 0, "999+", 3},
  };
  for (const Case& c : cases) {
    RankWorld w;
    // Finished a minute before the world's clock, so the result counts for this week. For 0 no
    // scene record is made at all.
    if (c.result != 0) SetEndlessWeek(w.world.record(), c.result, w.Now() - 60);
    nlohmann::json entries = {Entry("a", 1000), Entry("b", 990), Entry("c", 980)};
    w.AnswerLoad(kFirstBoard, w.Board(entries, c.ranking, 0, c.clearable));
    RankWindow* page = w.MakePage();
    ASSERT_NE(page, nullptr) << c.name;
    w.world.game().StepFrames(5);
    EXPECT_EQ(page->RankingText->text(), c.shown) << c.name;
    // The own score is shown even when the place is not: 970 reads "999+" as its place but still
    // 970 as its score. With clearable 0 the weekly result counts as 0.
    EXPECT_EQ(page->ScoresText->text(), std::to_string(c.clearable == 1 ? c.result : 0)) << c.name;
    EXPECT_EQ(Rows(page).size(), c.rows) << c.name;
    EXPECT_EQ(page->AwardButton->activeSelf(), c.clearable == 1) << c.name;
  }
}

TEST(RankPageTest, AnEmptyListTakesTheOwnResultAsFirst) {
  RankWorld w;
  SetEndlessWeek(w.world.record(), 12, w.Now() - 60);
  w.world.record().nickname = "Moth";
  w.AnswerLoad(kFirstBoard, w.Board(nlohmann::json::array()));
  RankWindow* page = w.MakePage();
  w.world.game().StepFrames(5);
  // No dot here: the place was worked out on the page and not matched with an entry the server
  // sent.
  EXPECT_EQ(page->RankingText->text(), "1");
  // The own entry is inserted into the list that is drawn, so it gets a row of its own, with the
  // nickname from the player record.
  ASSERT_EQ(Rows(page).size(), 1u);
  EXPECT_EQ(Rows(page)[0]->NicknameText->text(), "Moth");
  EXPECT_EQ(Rows(page)[0]->RankingText->text(), "1");
  EXPECT_FALSE(Rows(page)[0]->Line->activeSelf()) << "the last row has no separator";
}

TEST(RankPageTest, ALongListMakesSixteenRowsWithTheTopThreeMarked) {
  RankWorld w;
  nlohmann::json entries = Entries(40);
  // Only the entry at index 4 loses its name; its score and its place in the list stay as they
  // were.
  entries[4]["nickname"] = "";
  w.AnswerLoad(kFirstBoard, w.Board(entries));
  RankWindow* page = w.MakePage();
  w.world.game().StepFrames(5);
  const std::vector<vh::RankItem*> rows = Rows(page);
  ASSERT_EQ(rows.size(), 16u);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]->TopThreeImage[0]->activeSelf(), k < 3) << k;
    EXPECT_EQ(rows[k]->RankingText->text(), std::to_string(k + 1)) << k;
    // The separator is missing on the sixteenth row because it is the last one made, although 24
    // more entries follow it in the list.
    EXPECT_EQ(rows[k]->Line->activeSelf(), k + 1 < rows.size()) << k;
  }
  EXPECT_EQ(rows[4]->NicknameText->text(), "Hollow Walker") << "an empty name shows the default name";
  EXPECT_EQ(rows[1]->ScoresText->text(), "990");
  // The scroll list knows all 40 entries while only 16 row objects exist; the rest are drawn by
  // refilling those objects.
  EXPECT_EQ(page->ScrollRectModifier->ListCount, 40);
  // The first row takes its colour from MainColors. The two rows checked past the top three take
  // MinorColors by the parity of their index: 3 % 2 gives 1 and 4 % 2 gives 0.
  EXPECT_EQ(rows[0]->Color1Image[0]->color(), page->MainColors[0].Color);
  EXPECT_EQ(rows[3]->Color1Image[0]->color(), page->MinorColors[1].Color);
  EXPECT_EQ(rows[4]->Color2Image[0]->color(), page->MinorColors[0].Color2);

  // The recycling list reuses a row object for a later entry.
  page->ScrollRectModifier_ChildChange(30, rows[0]->transform());
  EXPECT_EQ(rows[0]->NicknameText->text(), "player30");
  // The handler gets a zero-based index and the row shows it plus one, so index 30 reads 31. The
  // top three mark has to be switched off too, as this object was drawn as the first row before.
  EXPECT_EQ(rows[0]->RankingText->text(), "31");
  EXPECT_FALSE(rows[0]->TopThreeImage[0]->activeSelf());
  // The valid indexes are 0 to 39, so 40 is the first one past the end and the row must keep what
  // it showed.
  page->ScrollRectModifier_ChildChange(40, rows[1]->transform());
  EXPECT_EQ(rows[1]->NicknameText->text(), "player1") << "an entry past the list changes nothing";
}

TEST(RankPageTest, ScrollingToTheEndOfALongListRefillsTheSixteenRows) {
  RankWorld w;
  w.AnswerLoad(kFirstBoard, w.Board(Entries(40)));
  RankWindow* page = w.MakePage();
  w.world.game().StepFrames(5);
  ASSERT_EQ(Rows(page).size(), 16u);
  // Moves the grid by 40 a frame up to 4800. Stepping after each move lets the list refill its
  // rows along the way, as in a real scroll, instead of meeting one jump to the end.
  for (float y = 0; y <= 40 * 120; y += 40) {
    page->Grid->SetAnchoredPosition({0, y});
    w.world.game().Step();
  }
  std::vector<std::string> shown;
  // The texts are searched and not read by position, since a reused row object may carry a later
  // entry than the child after it.
  for (vh::RankItem* row : Rows(page)) shown.push_back(row->RankingText->text());
  EXPECT_EQ(Rows(page).size(), 16u) << "no row object is made while scrolling";
  EXPECT_NE(std::find(shown.begin(), shown.end(), "40"), shown.end()) << "the last entry is drawn";
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "1"), shown.end()) << "the first row object was reused";
}

TEST(RankPageTest, AFailedLoadShowsTheFailureAndTheNextVisitAsksAgain) {
  RankWorld w;
  w.AnswerLoad(kFirstBoard, {{"errorId", "Busy"}});
  RankWindow* page = w.MakePage();
  w.world.game().StepFrames(5);
  EXPECT_TRUE(page->NetFailedNode->activeSelf());
  EXPECT_FALSE(page->RankNode->activeSelf());
  EXPECT_FALSE(page->WaitNetNode->activeSelf());
  // A failed load leaves the cache slot empty. This is what makes the next ShowRank send a request
  // instead of drawing an empty board.
  EXPECT_FALSE(RankWindow::sRankCache()[0].has_value());

  // The errorId of "0" reports success, so this reply gets past the error check and fails on the
  // shape of its rank value.
  w.AnswerLoad(kFirstBoard, {{"errorId", "0"}, {"rank", "not a list"}});
  page->ShowRank(0);
  w.world.game().StepFrames(5);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 2);
  EXPECT_TRUE(page->NetFailedNode->activeSelf()) << "an unreadable reply fails too";
  EXPECT_TRUE(w.world.log().Contains("LoadRank SuperMarketWeek: unreadable reply"));

  // AnswerLoad adds errorId "0" when the reply has none, so this one is a plain success and must
  // also take the failure node down again.
  w.AnswerLoad(kFirstBoard, w.Board(Entries(2)));
  page->ShowRank(0);
  w.world.game().StepFrames(5);
  EXPECT_TRUE(page->RankNode->activeSelf());
  EXPECT_FALSE(page->NetFailedNode->activeSelf());
}

TEST(RankPageTest, APageDestroyedMidLoadStillFillsTheCache) {
  RankWorld w;
  // The reply comes after six frames and the page is destroyed after one, so the load ends without
  // the page that began it.
  w.AnswerLoad(kFirstBoard, w.Board(Entries(5)), 6);
  RankWindow* page = w.MakePage();
  w.world.game().Step();
  engine::Destroy(page->gameObject());
  w.world.game().StepFrames(10);
  // The cache is static and outlives any page, which is why RankWorld resets it when it is made
  // and when it is destroyed; otherwise one test's board would be served to the next.
  ASSERT_TRUE(RankWindow::sRankCache()[0].has_value());
  EXPECT_EQ(RankWindow::sRankCache()[0]->size(), 5u);
  RankWindow* next = w.MakePage();
  // Two frames are enough as nothing is fetched: the new page draws from the cache and the request
  // count stays at one.
  w.world.game().StepFrames(2);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 1);
  EXPECT_EQ(Rows(next).size(), 5u);
}

TEST(RankPageTest, TheArrowsStopAtBothEndsAndEachBoardLoadsOnItsFirstVisit) {
  RankWorld w;
  w.AnswerLoad(kFirstBoard, w.Board(Entries(2)));
  RankWindow* page = w.MakePage();
  w.world.game().StepFrames(4);
  // An arrow at its end of the boards is faded to alpha 0, not deactivated by this check, so the
  // tap below tests that the index is held as well.
  EXPECT_FLOAT_EQ(page->LeftButton->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(page->RightButton->alpha(), 1.0f);
  w.world.Tap(page->LeftButton->gameObject());
  EXPECT_EQ(page->rankIndex(), 0);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 1);

  // Twelve taps lead from board 0 to board 12. Only board 0 has a scripted reply; the others are
  // checked by their requests, 1 + 12 = 13, which are sent on the tap without a frame between.
  for (int k = 1; k <= 12; ++k) w.world.Tap(page->RightButton->gameObject());
  EXPECT_EQ(page->rankIndex(), 12);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 13) << "one request per board visited";
  EXPECT_FLOAT_EQ(page->LeftButton->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(page->RightButton->alpha(), 0.0f);
  w.world.Tap(page->RightButton->gameObject());
  EXPECT_EQ(page->rankIndex(), 12);
  EXPECT_EQ(w.Sent(ranktest::kLoadRoute), 13);
  w.world.Tap(page->LeftButton->gameObject());
  EXPECT_EQ(page->rankIndex(), 11);
}

TEST(RankPageTest, TheCountdownShowsTheTimeLeftAndTheLastMinute) {
  RankWorld w;
  nlohmann::json board = w.Board(Entries(2));
  // 90121 s remain: one day of 86400, one hour of 3600, two minutes of 60, and one second over.
  // That second is the margin for the frames stepped before the text is read.
  board["refreshTime"] = w.Now() + 90061 + 60;
  w.AnswerLoad(kFirstBoard, board);
  RankWindow* page = w.MakePage();
  w.world.game().StepFrames(5);
  EXPECT_EQ(page->TimeTitle->Text(), "Clears in 1d 1h 2m");

  // At most 60 s are left from here. The text is first expected to stay, because 10 s do not reach
  // the next redraw, and to change once 6 more seconds have passed. Days, hours and minutes are
  // all 0 by then, which selects the text for the last minute.
  w.world.game().clock().SetUnixMillis((w.Now() + 90061) * 1000);
  w.world.game().StepSeconds(10);
  EXPECT_EQ(page->TimeTitle->Text(), "Clears in 1d 1h 2m") << "redrawn every 15 s of real time";
  w.world.game().StepSeconds(6);
  EXPECT_EQ(page->TimeTitle->Text(), "Clears in under a minute");
  // An hour on, the clearing time has passed. RefreshTime then leaves the stored zeros alone, so
  // the text stays the same and no negative time appears.
  w.world.game().clock().SetUnixMillis((w.Now() + 3600) * 1000);
  w.world.game().StepSeconds(16);
  EXPECT_EQ(page->TimeTitle->Text(), "Clears in under a minute") << "past the clearing the values stay";
}

TEST(RankPageTest, ABoardNotClearedWeeklyHasAnEmptyCountdown) {
  RankWorld w;
  // The board still has a refreshTime a day ahead, so the empty countdown follows from clearable 0
  // alone.
  w.AnswerLoad(kFirstBoard, w.Board(Entries(2), -1, 0, 0));
  RankWindow* page = w.MakePage();
  w.world.game().StepFrames(5);
  EXPECT_EQ(page->TimeTitle->Text(), "");
  EXPECT_EQ(page->TimeTitle->TextId(), 0);
}

// Each test gets a new RankWorld and so an empty cache; Open then loads board 0 with the award
// state the test needs.
class RankClaimTest : public ::testing::Test {
 protected:
  // A preAward of 1 means an award waits to be claimed, 0 that there is none. The own ranking is
  // -1, so the award cannot come from this week's place.
  RankWindow* Open(int preAward) {
    w.AnswerLoad(kFirstBoard, w.Board(Entries(3), -1, preAward));
    RankWindow* page = w.MakePage();
    w.world.game().StepFrames(5);
    return page;
  }
  RankWorld w;
};

TEST_F(RankClaimTest, TheClaimBooksTheAwardOfLastWeeksPlaceAndRedraws) {
  RankWindow* page = Open(1);
  EXPECT_EQ(page->AwardButtonText->Text(), "Claim award");
  EXPECT_EQ(page->AwardButtonImage->color(), page->AwardButtonColor[0]);
  // Ranking 7 in the reply lies in the sheet's "4-10" row, which gives package 903.
  w.AnswerClaim({.afterFrames = 2, .body = R"({"errorId":"0","ranking":7})"});
  w.world.Tap(page->AwardButton.get());
  w.world.game().StepFrames(3);
  EXPECT_EQ(w.Sent(ranktest::kAwardRoute), 1);
  ASSERT_EQ(w.world.awards().deliveries().size(), 1u);
  EXPECT_EQ(w.world.awards().deliveries()[0].packageId, "903");
  EXPECT_EQ(w.world.awards().deliveries()[0].popups.at(0).place, vh::ResChangeLocation::RankAward);
  // The claim clears preAward in the shared data, and the redraw takes the button's text and
  // colour from there. Without it a second tap would claim again.
  EXPECT_EQ(RankWindow::sRankData()[0]->preAward, 0);
  EXPECT_EQ(page->AwardButtonText->Text(), "Weekly award");
  EXPECT_EQ(page->AwardButtonImage->color(), page->AwardButtonColor[1]);
}

TEST_F(RankClaimTest, APageClosedMidClaimStillBooks) {
  RankWindow* page = Open(1);
  // Ranking 2 selects package 902, while the loaded board's preRanking of 6 would give 903. The
  // booking therefore follows the claim reply and not the board.
  w.AnswerClaim({.afterFrames = 6, .body = R"({"errorId":"0","ranking":2})"});
  w.world.Tap(page->AwardButton.get());
  // The page goes before the reply arrives, so booking the award and clearing preAward must not
  // depend on it.
  engine::Destroy(page->gameObject());
  w.world.game().StepFrames(10);
  ASSERT_EQ(w.world.awards().deliveries().size(), 1u);
  EXPECT_EQ(w.world.awards().deliveries()[0].packageId, "902");
  EXPECT_EQ(RankWindow::sRankData()[0]->preAward, 0);
}

TEST(RankClaimRepliesTest, NoAwardAServerErrorOrATransportFailure) {
  struct Case {
    const char* name;
    vhtest::ScriptedReply reply;
    int preAward;
    std::vector<int> boxes;
  };
  // A reply with ranking -1 clears preAward and shows box 1221; a server error clears it without a
  // box. Only the transport failure, where no answer was given, keeps preAward at 1 and with it
  // the claim button.
  const Case cases[] = {
      {"no award last week", {.body = R"({"errorId":"0","ranking":-1})"}, 0, {1221}},
      {"a server error", {.body = R"({"errorId":"Busy"})"}, 0, {}},
      {"a transport failure", {.code = 500, .body = ""}, 1, {}},
  };
  for (const Case& c : cases) {
    // A new world for each case also resets the shared cache; otherwise the second case would find
    // the preAward the first one cleared.
    RankWorld each;
    each.AnswerLoad(kFirstBoard, each.Board(Entries(3), -1, 1));
    RankWindow* page = each.MakePage();
    each.world.game().StepFrames(5);
    each.AnswerClaim(c.reply);
    each.world.Tap(page->AwardButton.get());
    each.world.game().StepFrames(4);
    EXPECT_TRUE(each.world.awards().deliveries().empty()) << c.name;
    EXPECT_EQ(RankWindow::sRankData()[0]->preAward, c.preAward) << c.name;
    EXPECT_EQ(each.world.MessageBoxes(), c.boxes) << c.name;
    EXPECT_EQ(page->AwardButtonText->Text(), c.preAward == 1 ? "Claim award" : "Weekly award") << c.name;
  }
}

TEST_F(RankClaimTest, WithNothingToClaimTheTipWindowSaysWhy) {
  RankWindow* page = Open(0);
  w.world.Tap(page->AwardButton.get());
  // The tap is decided on the page from preAward, so no claim request goes out.
  EXPECT_EQ(w.Sent(ranktest::kAwardRoute), 0);
  engine::GameObject* tips = w.world.Window(vh::RankAwardTipsWindow::kWindowName);
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->GetComponent<vh::RankAwardTipsWindow>()->TipText->TextId(), 7614);
}

TEST(RankTimeBoardTest, TimeBoardsRankLowerTimesHigherAndShowSeconds) {
  struct Case {
    const char* name;
    int board;
    bool weekly;
    const char* boardName;
  };
  for (const Case& c : {Case{"this week's scream scenes", 3, true, "ScreamingWeek"},
                        Case{"all-time scream scenes", 9, false, "ScreamingHistory"}}) {
    RankWorld w;
    vh::SceneData* scene = w.world.record().GetOrNewScene("volumemode");
    ASSERT_NE(scene, nullptr);
    // The weekly board reads totalTime, and lastFinishTime must fall in this week. The all-time
    // board reads success instead.
    if (c.weekly) {
      scene->totalTime = 61500;
      scene->lastFinishTime = w.Now() - 60;
    } else {
      scene->success = 61500;
    }
    // A time is sent as 100000000 minus its milliseconds, so a faster run has the higher score.
    // The own 61500 becomes 99938500, between 99990000 for Quick and 99900000 for Slow, and lands
    // second.
    w.AnswerLoad(c.boardName, w.Board({Entry("Quick", 100000000 - 10000), Entry("Slow", 100000000 - 100000)}));
    RankWindow* page = w.MakePage();
    w.world.game().StepFrames(4);
    // A new page starts on board 0, so the number of taps equals the index of the board wanted.
    for (int k = 0; k < c.board; ++k) w.world.Tap(page->RightButton->gameObject());
    w.world.game().StepFrames(4);
    ASSERT_EQ(page->rankIndex(), c.board) << c.name;
    EXPECT_EQ(page->ScoresText->text(), "61.50") << c.name;
    EXPECT_EQ(page->RankingText->text(), "2") << c.name;
    const std::vector<vh::RankItem*> rows = Rows(page);
    ASSERT_EQ(rows.size(), 3u) << c.name;
    EXPECT_EQ(rows[0]->ScoresText->text(), "10.00") << c.name;
    EXPECT_EQ(rows[1]->ScoresText->text(), "61.50") << c.name;
    EXPECT_EQ(rows[2]->ScoresText->text(), "100.00") << c.name;
    EXPECT_EQ(page->AwardButton->activeSelf(), true) << c.name << ": the reply says the board is cleared weekly";
  }
}

TEST(RankItemTest, TheBoardIconShowsOnlyAboveTheAlphaThreshold) {
  RankWorld w;
  w.AnswerLoad(kFirstBoard, w.Board(Entries(1)));
  RankWindow* page = w.MakePage();
  w.world.game().StepFrames(4);
  vh::RankItem* row = Rows(page).at(0);
  // The same row is drawn again with falling alpha. The two hidden cases therefore also check that
  // the sprite set by the earlier ones is taken away.
  for (auto [alpha, shown] : {std::pair{1.0f, true}, {0.01f, true}, {0.001f, false}, {0.0f, false}}) {
    // A copy, so the page's own board info keeps its colour.
    vh::RankInfo info = page->RankInfoList[0];
    info.IconColor.a = alpha;
    row->Initial({}, info, row->info(), 0, &RankWindow::FormatScores, 0);
    EXPECT_EQ(row->RankIcon->gameObject()->activeSelf(), shown) << alpha;
    EXPECT_EQ(row->RankIcon->sprite() != nullptr, shown) << alpha;
  }
}

}  // namespace
