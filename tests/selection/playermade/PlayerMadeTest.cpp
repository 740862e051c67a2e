/*
 * Runs the player-made scene list against a loopback game server, with a clock the tests move by
 * hand. The fixture logs a client in, sets like counts on the server and gives the player ten
 * stamina; its helpers open and close the window and step frames until a reply has arrived. The
 * tests then read the cells, the player's record, the server's request counts and the log. The
 * like cache is static and shared by all the tests, so the fixture clears it before the first
 * window opens. Cache age, user id and scripted server answers decide whether likes are fetched,
 * kept or undone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/net/GameServer.h"
#include "core/switch/LoadingManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "selection/playermade/PlayerMadeRegistration.h"
#include "selection/playermade/PlayerMakerItem.h"
#include "selection/playermade/PlayerMakerLikeCache.h"
#include "selection/playermade/PlayerMakerWindow.h"
#include "tests/support/gameserver/FixedAccount.h"
#include "tests/support/gameserver/LoopbackClient.h"
#include "tests/support/gameserver/TestGameServer.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/windows/WindowStack.h"

namespace {

using Json = nlohmann::ordered_json;
using vh::PlayerMakerItem;
using vh::PlayerMakerWindow;

// The text ids come from the last digit of the scene id: 602 gives 8640 + 2 = 8642 for the name
// and 8652 for the author, the ids the cell test expects.
Json Row(int id, const char* name, int stamina, const char* total) {
  return {{"SceneId", id}, {"ResName", name}, {"Type", 27}, {"UnlockScene", -1}, {"Enable", 1}, {"Name", 8640 + id % 10},
          {"AuthorName", 8650 + id % 10}, {"Icon", "Maker_Lantern"}, {"Stamina", stamina}, {"TotalStar", total}, {"Order", id},
          {"UIShowType", 3}};
}

// Four player-made rows: 601 costs 2 (five keys), 602 costs 3, 603 costs 1, 604 is free; with
// activity scenes, every weekday lists them.
Json Tables(bool rows = true, const char* activityScenes = nullptr) {
  Json tables = vhtest::SelectionWorld::DefaultTables();
  Json sheet = Json::object();
  if (rows) {
    sheet["r1"] = Row(601, "maker_one", 2, "5");
    sheet["r2"] = Row(602, "maker_two", 3, "5");
    sheet["r3"] = Row(603, "maker_three", 1, "5");
    sheet["r4"] = Row(604, "maker_four", 0, "5");
  }
  // Without rows the sheet is still stored, as an empty object, so the no-rows test meets an
  // existing sheet with nothing in it.
  tables["Scene"]["ScenePlayerMaker"] = sheet;
  // Only null skips this block. An empty string still writes a layout row whose scene list is
  // empty, which is a separate case in the back key test.
  if (activityScenes)
    tables["Scene"]["ActivityLayout"] = {{"1", {{"Week", "1,2,3,4,5,6,7"}, {"SceneCompleted", 0}, {"Scenes", activityScenes}}}};
  return tables;
}

class PlayerMadeTest : public ::testing::Test {
 protected:
  explicit PlayerMadeTest(const Json& tables = Tables()) : world(tables) {
    vh::RegisterPlayerMadeComponents(engine::Registry::Default());
    // The cache outlives the fixture. Without this, likes left by an earlier test could be served
    // here and the counts of GetLikeCountReq would be too low.
    vh::PlayerMakerLikeCache::Clear();
    // The cast makes the product 64 bits wide; 1799000000 * 1000 doesn't fit a 32-bit int.
    world.game().clock().SetUnixMillis(std::int64_t{1799000000} * 1000);
    auto login = client->Login();
    EXPECT_TRUE(RunUntil([&] { return login->IsDone(); })) << "login";
    server.SetLikeCount("maker_one", 7);
    server.SetLikeCount("maker_two", 2);
    record().stamina = 10;
  }

  // Frames with real time passing until the condition holds or ten seconds went by.
  template <class Condition>
  bool RunUntil(Condition condition, double seconds = 10.0) {
    // The limit is counted in frames, 60 to the second: the default ten seconds are at most 600
    // steps, each followed by the sleep. The condition is tested before each step, so one that
    // already holds costs no frame.
    for (double i = 0; i < seconds * 60.0 && !condition(); ++i) {
      world.game().Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return condition();
  }
  vh::PlayerData& record() { return world.players().record(); }
  // Opens the list and waits for its like fetch, when it sends one.
  PlayerMakerWindow* Open() {
    engine::GameObject* object = world.active()->CreateWindow(PlayerMakerWindow::kWindowName, PlayerMakerWindow::kUIGroup, {0});
    auto* window = object ? object->GetComponent<PlayerMakerWindow>() : nullptr;
    // A window that could not be created ends the wait at once, and the caller gets null.
    EXPECT_TRUE(RunUntil([&] { return !window || !window->FetchingLikes(); }));
    world.game().StepFrames(2);
    return window;
  }
  // The cells shown before a fetch answers show no likes: a first opening fills the cache.
  PlayerMakerWindow* OpenWithLikes() {
    // The window of this first opening is thrown away; only the cache it filled matters to the
    // second one.
    Close(Open());
    return Open();
  }
  void Close(PlayerMakerWindow* window) {
    // The window is destroyed within this call, so the pointer passed in, and any cell taken from
    // it, must not be used afterwards.
    engine::DestroyImmediate(window->gameObject());
    world.game().StepFrames(2);
  }
  // The shown cells, top first.
  std::vector<PlayerMakerItem*> Cells(PlayerMakerWindow* window) const {
    std::vector<PlayerMakerItem*> cells;
    // Children without a PlayerMakerItem are skipped, so a position in the result can differ from
    // the child index.
    for (int i = 0; i < window->PlayerMakerContent->childCount(); ++i)
      if (auto* cell = window->PlayerMakerContent->GetChild(i)->gameObject()->GetComponent<PlayerMakerItem>()) cells.push_back(cell);
    return cells;
  }
  static std::string Param(vh::LanguageTextBox* box) { return box && !box->Params().empty() ? box->Params()[0] : "<none>"; }

  vhtest::SelectionWorld world;
  vhtest::TestGameServer server;
  vhtest::FixedAccount bridge{"maker_fan"};
  // Built from server and bridge, and the source of client, so the order of these declarations
  // matters: members are constructed from top to bottom and destroyed in reverse.
  vhtest::LoopbackClient net{server, bridge};
  vh::GameServer* client = net.client();
};

TEST(PlayerMadeRows, AListIndexShowsItsRowModuloTheRowsNeverNegative) {
  const struct {
    // The % operator keeps the sign in C++: -5 % 4 is -1, while row 3 is wanted. With no rows
    // there is nothing to divide by, and -1 stands for no row.
    int index, rows, row;
  } cases[] = {{0, 4, 0}, {5, 4, 1}, {-1, 4, 3}, {-4, 4, 0}, {-5, 4, 3}, {9, 1, 0}, {3, 0, -1}};
  for (const auto& c : cases) EXPECT_EQ(PlayerMakerWindow::RowOf(c.index, c.rows), c.row) << c.index << " of " << c.rows;
}

TEST_F(PlayerMadeTest, CellsShowTheirRowsFromTheLastEnteredSceneWithTheServersLikes) {
  // Scene 602 is the second row, hence the start index 1 below.
  record().lastPlayerMakerSceneId = 602;
  vh::SceneData* two = record().GetOrNewScene("maker_two");
  for (const char* key : {"a", "b", "c"}) two->GetKey(key).beFound = true;
  PlayerMakerWindow* window = OpenWithLikes();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StartIndex(), 1);
  std::vector<PlayerMakerItem*> cells = Cells(window);
  // From start 1 the four rows appear as 1, 2, 3, 0, so it takes a fourth cell to see the list
  // wrap round to maker_one.
  ASSERT_GE(cells.size(), 4u);
  EXPECT_EQ(cells[0]->Index(), 1) << "the list starts at the last entered scene";
  EXPECT_EQ(cells[0]->SceneName->TextId(), 8642);
  EXPECT_EQ(cells[0]->AuthorName->TextId(), 8652);
  EXPECT_EQ(Param(cells[0]->Progress.get()), "3/5");
  EXPECT_EQ(cells[0]->SteaminaCount->text(), "3");
  EXPECT_EQ(Param(cells[1]->Progress.get()), "0/5") << "no record yet";
  EXPECT_EQ(cells[3]->Index(), 0) << "after the last row the first comes again";
  EXPECT_EQ(Param(cells[3]->LikeNum.get()), "7");
  EXPECT_EQ(cells[3]->LikeStatus->TextId(), 1418);
  EXPECT_TRUE(cells[3]->LikeBound());
  EXPECT_EQ(server.Count("GetLikeCountReq"), 1) << "the second opening is served from the cache";
  for (const auto& request : server.Requests())
    if (request.msgId == "GetLikeCountReq") {
      // One request asks for all the rows in sheet order, whatever row the list starts at.
      EXPECT_EQ(request.body["sceneNameList"], (nlohmann::json{"maker_one", "maker_two", "maker_three", "maker_four"}));
    }
}

TEST_F(PlayerMadeTest, ALastSceneWithoutARowStartsAtTheFirstRow) {
  // Scene 4001 is not among the rows 601 to 604.
  record().lastPlayerMakerSceneId = 4001;
  PlayerMakerWindow* window = Open();
  EXPECT_EQ(window->StartIndex(), 0);
  EXPECT_EQ(Cells(window).front()->Index(), 0);
}

TEST_F(PlayerMadeTest, TheLikeCacheServesReopeningsWithinItsTimeAndGoesWithThePlayer) {
  struct Step {
    const char* name;
    int advance;
    int fetches;
  };
  // The advances add up: 0, 100, then 100 + 201 = 301 seconds since the first fetch. The opening
  // at 100 s must not renew the cache's time, or the entry would be only 201 s old at the last
  // step.
  const Step steps[] = {{"first", 0, 1}, {"100 s later", 100, 1}, {"301 s after the fetch", 201, 2}};
  for (const Step& step : steps) {
    world.game().clock().SetUnixMillis(world.game().clock().UnixMillis() + step.advance * 1000LL);
    Close(Open());
    EXPECT_EQ(server.Count("GetLikeCountReq"), step.fetches) << step.name;
  }
  // The clock stands still from here on, so only the changed user id can cause the third fetch.
  world.players().player().UserId = "someone_else";
  Close(Open());
  EXPECT_EQ(server.Count("GetLikeCountReq"), 3) << "another player's likes are fetched anew";
}

TEST_F(PlayerMadeTest, ALikeShowsOneMoreAtOnceAndASecondTapDoesNothing) {
  PlayerMakerWindow* window = OpenWithLikes();
  PlayerMakerItem* cell = Cells(window).front();  // maker_one, 7 likes
  world.Tap(cell->LikeButton.get());
  // The new count is checked before the wait for the server's answer: the cell counts ahead by
  // itself, 7 + 1 = 8.
  EXPECT_EQ(Param(cell->LikeNum.get()), "8");
  EXPECT_EQ(cell->LikeStatus->TextId(), 1420);
  EXPECT_FALSE(cell->LikeButtonImage->activeSelf());
  // Waiting for the answer means the second tap meets a finished like, not one still under way.
  ASSERT_TRUE(RunUntil([&] { return world.log().Contains("SendLikeCount = 8"); }));
  world.Tap(cell->LikeButton.get());
  // The condition never holds, so this just runs 0.3 * 60 = 18 frames, time for an unwanted second
  // request to reach the server.
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(server.Count("LikeSceneReq"), 1);
  EXPECT_EQ(server.LikeCount("maker_one"), 8);
  Close(window);
  // 400 s is beyond the cache's time, so the mark on the reopened cell has to come from the
  // server, not from the local tap.
  world.game().clock().SetUnixMillis(world.game().clock().UnixMillis() + 400 * 1000LL);
  window = Open();
  cell = Cells(window).front();
  EXPECT_EQ(cell->LikeStatus->TextId(), 1420) << "the server remembers the like";
  EXPECT_FALSE(cell->LikeBound());
}

TEST_F(PlayerMadeTest, AFailedLikeUndoesTheCountAndTheMarkSoItCanBeSentAgain) {
  PlayerMakerWindow* window = OpenWithLikes();
  PlayerMakerItem* cell = Cells(window).front();
  // Only the next LikeSceneReq is answered this way; the tap at the end of the test gets the
  // normal answer.
  server.AnswerNext("LikeSceneReq", "1");
  world.Tap(cell->LikeButton.get());
  ASSERT_TRUE(RunUntil([&] { return world.log().Contains("Like not counted by the game server: maker_one"); }));
  EXPECT_EQ(Param(cell->LikeNum.get()), "7");
  EXPECT_EQ(cell->LikeStatus->TextId(), 1418);
  EXPECT_TRUE(cell->LikeButtonImage->activeSelf());
  // The cache has to be undone along with the cell. Otherwise a reopened window would show 8 likes
  // and a mark the server knows nothing of.
  EXPECT_EQ(vh::PlayerMakerLikeCache::Current().Count("maker_one"), 7);
  EXPECT_FALSE(vh::PlayerMakerLikeCache::Current().Liked("maker_one"));
  world.Tap(cell->LikeButton.get());
  ASSERT_TRUE(RunUntil([&] { return world.log().Contains("SendLikeCount = 8"); }));
}

TEST_F(PlayerMadeTest, AFailedFetchHidesTheCountsAndLeavesTheLikeButtonsInert) {
  // This fails the first fetch only. As the clock isn't moved, the second request counted at the
  // end shows that a failed fetch leaves no cache entry behind.
  server.AnswerNext("GetLikeCountReq", "1");
  PlayerMakerWindow* window = Open();
  PlayerMakerItem* cell = Cells(window).front();
  EXPECT_FALSE(cell->LikeNum->gameObject()->activeSelf());
  world.Tap(cell->LikeButton.get());
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(server.Count("LikeSceneReq"), 0);
  Close(window);
  Close(Open());
  EXPECT_EQ(server.Count("GetLikeCountReq"), 2) << "the next opening fetches again";
}

TEST_F(PlayerMadeTest, EnteringPaysOnlyForUnfinishedScenesWithoutInfiniteStamina) {
  struct Case {
    const char* name;
    int row;
    int found;
    bool infinite;
    float stamina;
    float after;
    bool enters;
    bool busy = false;  // another switch runs
  };
  // Row 1 costs 3: with three of five keys found, 10 - 3 = 7 remain, and a stamina of 2 is too
  // little. Row 0 costs 2, but all five keys are found, so nothing is taken. Infinite stamina
  // enters even at 0 and stays at 0.
  const Case cases[] = {{"three of five found", 1, 3, false, 10, 7, true}, {"all found", 0, 5, false, 10, 10, true},
                        {"free scene", 3, 0, false, 10, 10, true},        {"infinite stamina", 1, 0, true, 0, 0, true},
                        {"stamina short", 1, 0, false, 2, 2, false},       {"another switch runs", 1, 0, false, 10, 10, false, true}};
  for (const Case& c : cases) {
    record().stamina = c.stamina;
    record().infiniteStamina = c.infinite;
    const char* names[] = {"maker_one", "maker_two", "maker_three", "maker_four"};
    vh::SceneData* data = record().GetOrNewScene(names[c.row]);
    // The record lives through all the cases and row 1 is used four times; without clearing, the
    // three keys of the first case would still count later.
    data->ClearKeyData();
    for (int k = 0; k < c.found; ++k) data->GetKey("k" + std::to_string(k)).beFound = true;
    PlayerMakerWindow* window = Open();
    // The other switch is started before the count below is taken, so that count covers only what
    // EnterScene adds.
    if (c.busy) {
      ASSERT_TRUE(world.loading().SwitchToScene(4001));
    }
    const std::size_t switches = world.switchedScenes().size();
    window->EnterScene(c.row);
    world.game().StepFrames(2);
    EXPECT_FLOAT_EQ(record().stamina, c.after) << c.name;
    EXPECT_EQ(world.switchedScenes().size(), switches + (c.enters ? 1 : 0)) << c.name;
    // The busy case is left out because its ten stamina would suffice; there it is the running
    // switch that stops the entry.
    if (!c.enters && !c.busy) {
      EXPECT_NE(world.Window("NoEnoughWindow"), nullptr) << c.name;
    }
    world.game().StepSeconds(8.0);  // the loading window's fade-in, its least time and fade-out
    EXPECT_EQ(world.Window("PlayerMakerWindow") == nullptr, c.enters) << "the window goes at the fade-in: " << c.name;
    // Windows left open here would be found by name in the next case and spoil its checks.
    if (engine::GameObject* shortage = world.Window("NoEnoughWindow")) engine::DestroyImmediate(shortage);
    if (engine::GameObject* left = world.Window("PlayerMakerWindow")) engine::DestroyImmediate(left);
    world.game().StepFrames(2);
  }
}

// One layout of the activity sheet and the scene id the back key should hand to the main window. A
// missing sheet, an empty list and an unreadable entry all lead to 0.
struct BackCase {
  const char* name;
  const char* activityScenes;  // null: no sheet
  int backId;
};

class PlayerMadeBackTest : public PlayerMadeTest, public ::testing::WithParamInterface<BackCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
  // used to build the tables for the base class.
  PlayerMadeBackTest() : PlayerMadeTest(Tables(true, GetParam().activityScenes)) {}
};

TEST_P(PlayerMadeBackTest, TheBackKeyReturnsToTheMainWindowWithAnActivitySceneOrNone) {
  world.players().player().UserId = GetParam().name;  // today's activity scenes are read afresh
  Open();
  world.BackKey();
  world.game().StepFrames(2);
  ASSERT_EQ(world.mainWindowSceneIds().size(), 1u) << "the back key acts as the back button";
  EXPECT_EQ(world.mainWindowSceneIds().back(), GetParam().backId);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, PlayerMadeBackTest,
                         ::testing::Values(BackCase{"listed", "95", 95}, BackCase{"none", nullptr, 0},
                                           BackCase{"empty", "", 0}, BackCase{"unparsable", "x9", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlayerMadeWithoutRowsTest : public PlayerMadeTest {
 protected:
  PlayerMadeWithoutRowsTest() : PlayerMadeTest(Tables(false)) {}
};

TEST_F(PlayerMadeWithoutRowsTest, NoRowsShowNoCells) {
  PlayerMakerWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->PlayerMakerContent->childCount(), 0);
  EXPECT_TRUE(world.log().Contains("Player-made scenes: no rows"));
}

TEST_F(PlayerMadeTest, TheActivityPagesSwitchOpensTheListWithItsCells) {
  // Here the window is created by the loading switch and not by Open, so this covers the way a
  // player reaches the list from the activity page.
  ASSERT_TRUE(world.loading().SwitchToPlayerSceneWindow({}, 0));
  world.game().StepSeconds(8.0);
  engine::GameObject* object = world.Window("PlayerMakerWindow");
  ASSERT_NE(object, nullptr);
  EXPECT_FALSE(Cells(object->GetComponent<PlayerMakerWindow>()).empty());
}

}  // namespace
