/*
 * Exercises the tower window end to end in a simulated game: scripted tables and a scripted server
 * reply go in, and pages, list cells, the player's record, popups and scene switches are checked.
 * The fixture registers the components and installs the reply source before a test opens a window.
 * A typical test sets the climb and floor records, opens the window, steps frames so the reply is
 * handled, then reads the outcome. The tower's own scene record carries the climb between
 * openings: enter is the current floor and lastFinishTime the server time of the last counted
 * opening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneData.h"
#include "selection/ghost/GhostManager.h"
#include "selection/modeentry/RankRefreshCache.h"
#include "selection/tower/TowerListItem.h"
#include "selection/tower/TowerRegistration.h"
#include "selection/tower/TowerSceneWindow.h"
#include "tests/support/selection/ScriptedRankRefreshSource.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/windows/WindowStack.h"

namespace {

using Json = nlohmann::ordered_json;

// The tests place server times relative to this begin. The end lies 604800 seconds, seven days,
// later, and counts as outside the event.
constexpr std::int64_t kBegin = 1799000000;
constexpr std::int64_t kEnd = kBegin + 604800;
constexpr std::uint32_t kGold = 10000001;

// Gives a successful server reply as JSON text. The error id is a string while the times are
// numbers, and a test can move the server time alone or the period's bounds too.
std::string Period(std::int64_t now, std::int64_t begin = kBegin, std::int64_t end = kEnd) {
  return Json{{"errorId", "0"}, {"svrTime", now}, {"TowerBeginTime", begin}, {"TowerEndTime", end}}.dump();
}

// Extends the default tables with a three-floor tower. Scene 43 is the tower itself, and the
// Relation row ties the floor scenes 431 to 433 to it in climbing order, so floor n is scene 430 +
// n.
Json TowerTables() {
  Json tables = vhtest::SelectionWorld::DefaultTables();
  Json& scenes = tables["Scene"]["Scene"];
  auto row = [](int id, const char* name, int type, int stamina) {
    return Json{{"SceneId", id}, {"ResName", name}, {"Type", type},   {"UnlockScene", -1},  {"Enable", 0},
                {"Name", 9000},  {"TotalStar", "4"}, {"Stamina", stamina}, {"LimitedTime", 30}, {"Order", id}};
  };
  scenes["43"] = row(43, "towermode", 22, 0);
  scenes["431"] = row(431, "floor_a", 0, 3);
  scenes["432"] = row(432, "floor_b", 0, 3);
  // This floor differs from the other two in Type and in stamina. The entry test relies on both: a
  // fully found floor of Type 0 is free, while this one still costs 4.
  scenes["433"] = row(433, "floor_c", 1, 4);
  tables["Scene"]["Relation"]["tower"] = {{"MainSceneId", 43}, {"SubSceneId", "431,432,433"}};
  auto entry = [](std::uint32_t id, int count) { return Json{{"Itemid", id}, {"Count", count}}; };
  // The demo tower's asset gives floors 1, 2 and 3 the packages 461, 462 and 463.
  tables["Item"]["Package"]["461"] = {entry(kGold, 200), entry(1, 1)};
  // The gold amounts 200, 100 and 40 all differ, so a change in the player's gold shows which
  // floors were paid out: floors 2 and 3 together give 140.
  tables["Item"]["Package"]["462"] = {entry(kGold, 100)};
  tables["Item"]["Package"]["463"] = {entry(kGold, 40)};
  // These two settings and the floors' LimitedTime of 30 are the three numbers expected in the
  // window's description.
  tables["Table"]["Setting"]["SurvivalAddTimePerRound"] = "15";
  tables["Table"]["Setting"]["SurvivalExtendTimes"] = "2";
  return tables;
}

class TowerWindowTest : public ::testing::Test {
 protected:
  // The provider hands out a pointer to the fixture's own source, so the destructor has to
  // uninstall it before that member dies. The default answer lies 100 seconds inside the event,
  // and 20 stamina is enough to enter any of the floors.
  TowerWindowTest() {
    vh::RegisterTowerComponents(engine::Registry::Default());
    vh::ServiceProvider<vh::IRankRefreshInfoSource>::Install([this] { return static_cast<vh::IRankRefreshInfoSource*>(&source); });
    source.answer = Period(kBegin + 100);
    record().stamina = 20;
  }
  ~TowerWindowTest() override { vh::ServiceProvider<vh::IRankRefreshInfoSource>::Uninstall(); }

  // Looks the record up on each call, so after a change of player the same helpers read and write
  // the new player's data.
  vh::PlayerData& record() { return world.players().record(); }
  vh::SceneData& tower() { return *record().GetOrNewScene("towermode"); }
  // Takes the floor number counted from 1; only 1 to 3 are valid, as the number indexes the array
  // without a check. The scene record is created on first use.
  vh::SceneData& floor(int number) {
    static const char* names[] = {"floor_a", "floor_b", "floor_c"};
    return *record().GetOrNewScene(names[number - 1]);
  }
  // Leaves the floor as one won exactly once. A success of 1 is what the window counts when it
  // opens; a success of 2 marks a replay and no longer raises the climb.
  void Finish(int number) {
    floor(number).enter = static_cast<std::uint32_t>(number);
    floor(number).success = 1;
  }
  // Opens the window for scene 43. With a back action each run raises backs; without one the
  // parameter is an empty std::any, as when the main window opens the tower. The three frames let
  // the request be answered and the page be built before the test looks. Gives null if no window
  // was created.
  vh::TowerSceneWindow* Open(bool withBack = true) {
    vh::WindowParams params{43, withBack ? std::any(vh::Action([this] { ++backs; })) : std::any()};
    engine::GameObject* window = world.active()->CreateWindow("TowerSceneWindow", "towerscene", params);
    world.game().StepFrames(3);
    return window ? window->GetComponent<vh::TowerSceneWindow>() : nullptr;
  }
  // Destroys the window directly instead of closing it through the back key, then steps two frames
  // so that the next Open starts without the old window.
  void CloseAll() {
    if (engine::GameObject* window = world.Window("TowerSceneWindow")) engine::Destroy(window);
    world.game().StepFrames(2);
  }
  // Joins the names of all active pages, so two pages shown together give a text such as
  // "producetower" and fail a comparison with a single name.
  static std::string Page(vh::TowerSceneWindow* window) {
    std::string shown;
    if (window->ProducePage->activeSelf()) shown += "produce";
    if (window->TowerPage->activeSelf()) shown += "tower";
    if (window->NetFailedPage->activeSelf()) shown += "failed";
    return shown.empty() ? "none" : shown;
  }
  // The list's cells, top first.
  static std::vector<vh::TowerListItem*> Cells(vh::TowerSceneWindow* window) {
    std::vector<vh::TowerListItem*> cells;
    // Follows the order of the content's children, which is what lets the tests treat index 0 as
    // the highest floor and index 2 as floor 1.
    for (const auto& child : window->TowerListContent->children())
      if (auto* cell = child->GetComponent<vh::TowerListItem>()) cells.push_back(cell);
    return cells;
  }
  // Closes the award popups one at a time (they do not close by themselves) and answers how many.
  int ClosePopups() {
    int closed = 0;
    // The three seconds before each look give the next popup time to appear, as popups come one
    // after another. The limit of ten ends the loop if a popup never goes away, and the returned
    // count then fails the test.
    for (int i = 0; i < 10; ++i) {
      world.game().StepSeconds(3.0);
      if (!world.Window("CommonAwardWindow") && !world.Window("GhostUnlockWindow") && !world.Window("ItemGetWindow")) break;
      world.BackKey();
      ++closed;
    }
    return closed;
  }

  vhtest::SelectionWorld world{TowerTables()};
  vhtest::ScriptedRankRefreshSource source;
  int backs = 0;
};

// Each case starts from the same climb, opens the window with one reply, and checks the page
// together with what was kept. A failed or incomplete reply changes nothing. Outside the event the
// climb and floors are reset but the last opening time stays. Inside it the server time is stored.
TEST_F(TowerWindowTest, ThePeriodDecidesThePageAndTheClimbsReset) {
  struct Case {
    const char* name;
    std::string answer;
    // Written to the tower's lastFinishTime before opening. Zero stands for a tower that was never
    // opened.
    std::int64_t lastOpened;
    const char* page;
    std::uint32_t enterAfter;
    std::int64_t lastOpenedAfter;
    bool floorsKept;
  };
  // The bounds are tested at their edges: one second before the begin and exactly at the end both
  // show the produce page. An opening 5 seconds before the begin belongs to an earlier event and
  // resets the climb to 1, while a value of 0, though also smaller than the begin, keeps it at 3.
  const Case cases[] = {
      {"failed request", R"({"errorId":"1"})", kBegin + 10, "failed", 3, kBegin + 10, true},
      {"reply without the end", Json{{"errorId", "0"}, {"svrTime", kBegin + 100}, {"TowerBeginTime", kBegin}}.dump(),
       kBegin + 10, "failed", 3, kBegin + 10, true},
      {"before the event", Period(kBegin - 1), kBegin + 10, "produce", 1, kBegin + 10, false},
      {"after the end", Period(kEnd), kBegin + 10, "produce", 1, kBegin + 10, false},
      {"a new event", Period(kBegin + 100), kBegin - 5, "tower", 1, kBegin + 100, false},
      {"the same event", Period(kBegin + 100), kBegin + 10, "tower", 3, kBegin + 100, true},
      {"never opened", Period(kBegin + 100), 0, "tower", 3, kBegin + 100, true},
  };
  for (const Case& c : cases) {
    // With the climb at 3, the finished floors 1 and 2 are already behind it. They are there to
    // show whether a reset clears them, and must not lead to a package.
    tower().enter = 3;
    tower().lastFinishTime = c.lastOpened;
    Finish(1);
    Finish(2);
    // A found key shows that a reset clears the floor's keys as well as its counters.
    floor(1).GetKey("fox").beFound = true;
    source.answer = c.answer;
    vh::TowerSceneWindow* window = Open();
    ASSERT_NE(window, nullptr) << c.name;
    EXPECT_EQ(Page(window), c.page) << c.name;
    EXPECT_EQ(tower().enter, c.enterAfter) << c.name;
    EXPECT_EQ(tower().lastFinishTime, c.lastOpenedAfter) << c.name;
    EXPECT_EQ(floor(1).success, c.floorsKept ? 1u : 0u) << c.name;
    EXPECT_EQ(floor(2).enter, c.floorsKept ? 2u : 0u) << c.name;
    EXPECT_EQ(floor(1).GetFoundKeyCount(), c.floorsKept ? 1 : 0) << c.name;
    EXPECT_EQ(ClosePopups(), 0) << "nothing was granted: " << c.name;
    CloseAll();
  }
}

// The climb stands at 2, so floor 1 is passed over, floor 2 pays 100 and floor 3 pays 40, and the
// climb ends at 3 + 1 = 4. Each payment waits for the popups of the one before, so the gold grows
// in two steps.
TEST_F(TowerWindowTest, EachFloorFinishedSinceTheLastOpeningGrantsItsOwnPackageOnce) {
  tower().enter = 2;
  tower().lastFinishTime = kBegin + 1;
  Finish(1);  // counted by an earlier opening
  Finish(2);
  Finish(3);
  const std::uint32_t gold = record().gold;
  vh::TowerSceneWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(tower().enter, 4u) << "the highest finished floor raises the climb";
  EXPECT_EQ(tower().success, 0u) << "nothing is left waiting";
  EXPECT_FALSE(tower().canSkipNextCD);
  EXPECT_EQ(record().gold, gold + 100) << "floor 2's package first; floor 3's waits for its popups";
  world.game().StepSeconds(3.0);
  EXPECT_NE(world.Window("CommonAwardWindow"), nullptr) << "the floor's popups do not close by themselves";
  EXPECT_EQ(ClosePopups(), 2);
  EXPECT_EQ(record().gold, gold + 140) << "floor 1's package is not granted again";
  CloseAll();

  // The climb is now 4, above every finished floor, so opening again finds no floor to pay.
  window = Open();
  EXPECT_EQ(ClosePopups(), 0) << "reopened: no package again";
  EXPECT_EQ(record().gold, gold + 140);
}

TEST_F(TowerWindowTest, AFloorWonBeforeARestartCountsAtTheFirstOpeningAndAReplayedOneDoesNot) {
  // A fresh process: floor 1 was won, the tower was not opened since. The scene's own logic
  // counted its entry into the same field.
  tower().enter = 1;
  tower().lastFinishTime = kBegin + 1;
  Finish(1);
  // Overwrites the value set by Finish, so that the floor's enter no longer equals its number. The
  // climb must still advance by exactly one floor, from 1 to 2.
  floor(1).enter = 2;
  const std::uint32_t gold = record().gold;
  Open();
  EXPECT_EQ(tower().enter, 2u) << "floor 2 is next, whatever the entry count";
  EXPECT_EQ(ClosePopups(), 2) << "gold and the ghost of floor 1";
  EXPECT_EQ(record().gold, gold + 200);
  EXPECT_TRUE(world.ghosts().CheckIsFound("1"));
  CloseAll();

  // The same number as the current floor, but with a success of 2, so the climb must stay at 2 and
  // no package is due.
  floor(2).enter = 2;
  floor(2).success = 2;  // completed twice: no longer counts
  Open();
  EXPECT_EQ(tower().enter, 2u);
  EXPECT_EQ(ClosePopups(), 0);
}

// With the climb at 2 the three cells cover the three states a floor can be in: locked above,
// current in the middle, finished below. Only the current one may be entered.
TEST_F(TowerWindowTest, TheListShowsTheFloorsTopFirstWithTheCurrentOneEnterable) {
  tower().enter = 2;
  tower().lastFinishTime = kBegin + 1;
  vh::TowerSceneWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->DescriptionText->Params(), (std::vector<std::string>{"30", "15", "2"}));
  std::vector<vh::TowerListItem*> cells = Cells(window);
  ASSERT_EQ(cells.size(), 3u);
  const std::vector<engine::Color>& status = cells[0]->Status;
  ASSERT_EQ(status.size(), 4u);
  struct Expect {
    std::uint32_t floor;
    int buttonText;
    bool enterShown, finishedShown;
    engine::Color button;
    const char* stamina;
  };
  // Text 1361 marks the current floor and 1362 the other two. The button colour tells the states
  // apart further: status[1] for finished, status[2] for locked, status[3] for current. A locked
  // floor still shows its stamina cost, which for floor 3 is 4.
  const Expect expected[] = {{3, 1362, true, false, status[2], "4"},
                             {2, 1361, true, false, status[3], "3"},
                             {1, 1362, false, true, status[1], "3"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const Expect& e = expected[i];
    vh::TowerListItem* cell = cells[i];
    EXPECT_EQ(cell->Index(), e.floor);
    EXPECT_EQ(cell->floor->Params(), (std::vector<std::string>{std::to_string(e.floor)}));
    EXPECT_EQ(cell->BtnStatus->TextId(), e.buttonText) << e.floor;
    EXPECT_EQ(cell->EnterNode->activeSelf(), e.enterShown) << e.floor;
    EXPECT_EQ(cell->SteamNode->activeSelf(), e.enterShown) << e.floor;
    EXPECT_EQ(cell->Finished->activeSelf(), e.finishedShown) << e.floor;
    EXPECT_EQ(cell->Img_Enter->color(), e.button) << e.floor;
    EXPECT_EQ(cell->SteamaCount->text(), e.stamina) << e.floor;
    EXPECT_TRUE(cell->Avatar->activeSelf()) << "every demo floor has a package";
  }

  // Taps on a locked or a finished floor enter nothing.
  world.Tap(cells[0]->Enter.get());
  world.Tap(cells[2]->Enter.get());
  EXPECT_TRUE(world.switchedScenes().empty());

  // A cell given back to the pool takes the locked look and enters nothing any more.
  vh::TowerListItem* current = cells[1];
  // This cell belonged to the enterable floor a moment ago, so the tap below shows that returning
  // it also drops the floor it would have entered.
  current->ScrollCellReturn();
  EXPECT_EQ(current->BtnStatus->TextId(), 1362);
  EXPECT_EQ(current->Img_Enter->color(), status[2]);
  EXPECT_EQ(current->BackGround->color(), status[0]);
  world.Tap(current->Enter.get());
  EXPECT_TRUE(world.switchedScenes().empty());
}

// Stamina may be taken only when the switch to the floor really starts. Each case makes its floor
// the current one, taps its button and then compares stamina, the shortage window, the scene
// reached and whether the tower is still open.
TEST_F(TowerWindowTest, EnteringTheCurrentFloorPaysOnlyForAStartedSwitch) {
  struct Case {
    const char* name;
    int floor;
    float stamina;
    bool infinite, fullyFound, busy;
    float staminaAfter;
    bool switched, shortage;
  };
  // Floor 1 costs 3, so 20 becomes 17 and 2 is too little; floor 3 costs 4, so 20 becomes 16. The
  // two fully found cases differ in the floor's Type, which decides whether finding everything
  // makes entry free.
  const Case cases[] = {
      {"pays its stamina", 1, 20, false, false, false, 17, true, false},
      {"too little stamina", 1, 2, false, false, false, 2, false, true},
      {"infinite stamina", 1, 2, true, false, false, 2, true, false},
      {"a fully found classic floor is free", 1, 2, false, true, false, 2, true, false},
      {"a fully found special floor still pays", 3, 20, false, true, false, 16, true, false},
      {"a switch already running", 1, 20, false, false, true, 20, false, false},
  };
  for (const Case& c : cases) {
    tower().enter = static_cast<std::uint32_t>(c.floor);
    tower().lastFinishTime = kBegin + 1;
    record().stamina = c.stamina;
    record().infiniteStamina = c.infinite;
    vh::SceneData& played = floor(c.floor);
    // The record is shared by all cases, so keys found in an earlier case would otherwise still
    // make this floor count as fully found.
    played.ClearKeyData();
    // Four keys match the TotalStar of 4 in the scene rows.
    if (c.fullyFound)
      for (const char* key : {"a", "b", "c", "d"}) played.GetKey(key).beFound = true;
    vh::TowerSceneWindow* window = Open();
    ASSERT_NE(window, nullptr) << c.name;
    const std::size_t switches = world.switchedScenes().size();
    if (c.busy) {
      // Occupies the loading manager before the tap, so the tower's own switch is refused and the
      // stamina must stay at 20.
      ASSERT_TRUE(world.loading().SwitchToScene(1));
    }
    vh::TowerListItem* current = nullptr;
    for (vh::TowerListItem* cell : Cells(window))
      if (cell->Index() == static_cast<std::uint32_t>(c.floor)) current = cell;
    ASSERT_NE(current, nullptr) << c.name;
    world.Tap(current->Enter.get());
    EXPECT_FLOAT_EQ(record().stamina, c.staminaAfter) << c.name;
    EXPECT_EQ(world.Window("NoEnoughWindow") != nullptr, c.shortage) << c.name;
    // The loading window covers the screen for its fade-in and minimum time first.
    world.game().StepSeconds(4.0);
    // The busy case's switch to scene 1 is recorded too, so one more entry is allowed for there
    // before a switch counts as the tower's.
    const bool switched = world.switchedScenes().size() > switches + (c.busy ? 1 : 0);
    EXPECT_EQ(switched, c.switched) << c.name;
    if (c.switched) {
      EXPECT_EQ(world.switchedScenes().back(), 430 + c.floor) << c.name;
      EXPECT_EQ(played.enter, static_cast<std::uint32_t>(c.floor)) << c.name;
      EXPECT_TRUE(record().lastSceneOpen) << "the main window reopens the tower: " << c.name;
      EXPECT_EQ(world.Window("TowerSceneWindow"), nullptr) << c.name;
    } else {
      EXPECT_NE(world.Window("TowerSceneWindow"), nullptr) << "the tower stays open: " << c.name;
    }
    EXPECT_EQ(backs, 0) << "entering runs no back action: " << c.name;
    if (engine::GameObject* shortage = world.Window("NoEnoughWindow")) engine::Destroy(shortage);
    CloseAll();
    // Waits up to ten seconds for a running switch to end, because one left over would make the
    // next case's entry be refused.
    for (int i = 0; i < 20 && world.loading().IsSwitching(); ++i) world.game().StepSeconds(0.5);
    record().lastSceneOpen = false;
  }
}

TEST_F(TowerWindowTest, TheCloseRunsTheBackActionOnceAndNoneWhenOpenedFromTheMainWindow) {
  vh::TowerSceneWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(record().lastSceneOpen);
  world.game().StepSeconds(0.6);
  // The tap and the back key come with no time between them, so the second request to close
  // arrives while the first is still being carried out. The back action must run once, not twice.
  world.Tap(window->Background.get());
  world.BackKey();
  world.game().StepSeconds(1.0);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(world.Window("TowerSceneWindow"), nullptr);

  // Opened without a back action, the window must still close, and the count stays at the 1 from
  // the first half.
  window = Open(false);
  ASSERT_NE(window, nullptr);
  world.game().StepSeconds(0.6);
  world.BackKey();
  world.game().StepSeconds(1.0);
  EXPECT_EQ(world.Window("TowerSceneWindow"), nullptr);
  EXPECT_EQ(backs, 1);
}

TEST_F(TowerWindowTest, ASecondRequestWhileOneRunsIsDropped) {
  // Makes the source keep the request unanswered, so the window stays in its waiting state until
  // the test answers by hand.
  source.hold = true;
  vh::TowerSceneWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->RankRefreshInfoWaitForSvr());
  int calls = 0;
  // Starts a second request while the first is pending. It has to end without reaching the source,
  // so the request count stays at 1 and its callback is not run even after the first reply
  // arrives.
  engine::StartCoroutine(window, window->GetTowerRefreshInfoFromSvr([&calls] { ++calls; }));
  world.game().StepFrames(2);
  EXPECT_EQ(source.requests, 1);
  EXPECT_EQ(Page(window), "none") << "waiting for the server";
  source.held->Answer(Period(kBegin + 100));
  world.game().StepFrames(2);
  EXPECT_EQ(calls, 0) << "the dropped request has no callback";
  EXPECT_EQ(Page(window), "tower");
  EXPECT_FALSE(window->RankRefreshInfoWaitForSvr());
}

TEST_F(TowerWindowTest, AnotherPlayersFloorsDoNotCountForTheNextPlayer) {
  tower().enter = 1;
  tower().lastFinishTime = kBegin + 1;
  Finish(1);
  Open();
  ClosePopups();
  CloseAll();
  EXPECT_EQ(tower().enter, 2u);

  // A new player: its own records start the climb, nothing of the last player's is walked.
  world.players().player().SetPlayerData(std::make_unique<vh::PlayerData>());
  record().stamina = 20;
  const std::uint32_t gold = record().gold;
  vh::TowerSceneWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(tower().enter, 1u);
  EXPECT_EQ(ClosePopups(), 0);
  EXPECT_EQ(record().gold, gold);
  ASSERT_EQ(Cells(window).size(), 3u);
  EXPECT_EQ(Cells(window)[2]->BtnStatus->TextId(), 1361) << "floor 1 is this player's current floor";
}

}  // namespace
