/*
 * These tests open a main window over a scripted player record and check what opening, page
 * changes and closing do to pages, icons, gift items, stored day keys and services. A static page
 * factory supplies recording pages that write their calls to a shared journal, so the order of
 * calls can be compared as one list. Opening reads the record, the bag, the clock and the stored
 * preferences at once, so a test must set these before it calls Open. Closing ends the window's
 * time as the live instance, which is why tests that open several windows close each one first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "core/time/DateTime.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "player/data/BagManager.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "selection/ghost/GhostManager.h"
#include "core/switch/ServiceProvider.h"
#include "home/scene/IHomeMainBars.h"
#include "platform/reflect/Registry.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MainWindowRegistration.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/IMainWinItem.h"

namespace {

// The journal is static and outlives a test, so the fixture clears it before any window is opened.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Stands in for a real page: writes each call it gets as "<key>:<call>".
class RecordingPage : public engine::Component, public vh::IMainWinItem {
 public:
  // The factory sets this right after adding the component, because docking calls Initial next and
  // the entry needs the key.
  std::string key;
  void Initial(vh::WindowBase* mainWindow) override {
    Journal().push_back(key + (mainWindow == vh::MainWindow::Instance() ? ":Initial" : ":Initial?"));
  }
  void OnMainWinItemShow() override { Journal().push_back(key + ":Show"); }
  void OnMainWinItemHide() override { Journal().push_back(key + ":Hide"); }
  void ItemRelease() override { Journal().push_back(key + ":Release"); }
};

// Follows the player's gold changes and keeps each as "scene:place:type:count" text, so a test can
// count how often a change was raised.
class GoldCounter : public vh::FollowBase {
 public:
  std::vector<std::string> changes;
  void OnGoldChange(std::string_view scene, vh::ResChangeLocation place, vh::OperatorType type, std::uint32_t count) override {
    // A view with a null data pointer is written as "none", which keeps a change without a scene
    // apart from one that names a scene.
    changes.push_back(std::string(scene.data() ? "scene" : "none") + ":" + std::to_string(static_cast<int>(place)) + ":" +
                      std::to_string(static_cast<int>(type)) + ":" + std::to_string(count));
  }
};

// Must match the first number of the SuperGiftItemId setting below, or the bag would be filled
// with an item the gift does not look at.
constexpr std::uint32_t kGiftItem = 40001;
// The scene the selector falls back to when the window is opened for a scene that is no selector
// target.
constexpr int kLastNormal = 4001;

// Starts from the default tables and overrides only what these tests depend on. In SuperGiftItemId
// the first number is the gift item and the last, 200, is the gold that the gift test expects.
// GhostSurvivalGoal "1,3" gives ghost 1 the goal of 3 entries.
nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = vhtest::SelectionWorld::DefaultTables();
  nlohmann::ordered_json& setting = tables["Table"]["Setting"];
  setting["SuperGiftItemId"] = "40001,10,5,200";
  setting["NewPlayerGift"] = "40001,600,3";
  setting["GhostSurvivalGoal"] = "1,3";
  setting["GhostTowerGoal"] = "2,3";
  setting["GhostYellowMoon"] = "1,50";
  setting["GhostRedMoon"] = "2,50";
  // Scene 4100 is the row that the tower test reopens.
  tables["Scene"]["Scene"]["4100"] = {{"SceneId", 4100}, {"ResName", "tower_a"}, {"Type", 22},   {"UnlockScene", -1},
                                      {"Enable", 1},    {"Name", 9100},        {"TotalStar", "1"}, {"Stamina", 1},
                                      {"Order", 4100}};
  return tables;
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : world(Tables()) {
    Journal().clear();
    // A day key left by an earlier test would make this day count as already checked, and no gift
    // would be granted.
    engine::PlayerPrefs::DeleteAll();
    // The factory belongs to the class, not to a window, so it stays set for later tests until the
    // destructor takes it away. It gives each page a canvas group and the page contract, without
    // which docking refuses it.
    vh::MainWindow::SetPageFactory([](const vh::MainWindow::PageEntry& entry, engine::GameObject* parent) {
      engine::GameObject* page = engine::GameObject::CreateUI(entry.templateName, parent);
      page->AddComponent<engine::CanvasGroup>();
      page->AddComponent<RecordingPage>()->key = entry.key;
      return page;
    });
    // Set before any opening, since the start target is derived from it.
    world.players().record().lastNormalSceneId = kLastNormal;
    world.players().follow().RegisterFollow(gold);
    // 11 January is chosen with care: written without leading zeros it reads 2021111, the same as
    // 1 November.
    At(2021, 1, 11);
  }
  ~MainWindowTest() override { vh::MainWindow::SetPageFactory(nullptr); }

  // With the offset at zero the local day equals the UTC day, and ten o'clock keeps the time well
  // away from midnight on either side.
  void At(int year, int month, int day) {
    world.game().clock().SetUtcOffset(0);
    world.game().clock().SetUnixMillis(vh::DateTime::FromCivil(year, month, day, 10, 0, 0, 0, vh::DateTimeKind::Utc).millis());
  }

  // A main window built as its template would be, with an icon object per icon field.
  vh::MainWindow* Open(int sceneId, bool useUnlock) {
    engine::GameObject* object = engine::GameObject::CreateUI("MainWindow");
    auto* window = object->AddComponent<vh::MainWindow>();
    window->ShowWindow = engine::GameObject::CreateUI("Pages", object);
    // Each field gets an object of its own, so the active state of one icon can be read without
    // the others affecting it.
    for (auto field : {&vh::MainWindow::NewPlayerGift, &vh::MainWindow::NewPlayerGiftDot, &vh::MainWindow::AdCard,
                       &vh::MainWindow::ProfileIcon, &vh::MainWindow::GhostIcon, &vh::MainWindow::HomeFurniture,
                       &vh::MainWindow::YoutubeEvent, &vh::MainWindow::Mail, &vh::MainWindow::PerDaySign,
                       &vh::MainWindow::SpringTips, &vh::MainWindow::Spring2021, &vh::MainWindow::Spring2021AR})
      window->*field = engine::GameObject::CreateUI("Icon", object);
    // Comes last because opening docks the pages and sets the icons, and so needs the fields above
    // to be filled.
    window->OnCreated({sceneId, useUnlock});
    return window;
  }
  // Brings the bag to exactly this count by adding the difference, which may be zero or negative:
  // going from 5 items to 4 adds -1. A failed ASSERT here leaves only this helper; the calling
  // test goes on.
  void GiftItems(int count) {
    vh::BagManager& bag = world.players().bag();
    ASSERT_TRUE(bag.AddItem(kGiftItem, count - bag.GetItemCount(kGiftItem)));
  }

  vhtest::SelectionWorld world;
  std::shared_ptr<GoldCounter> gold = std::make_shared<GoldCounter>();
};

// StartFor is static and works from its arguments alone, so no window is needed. Scene 0 and scene
// 100000 fall back to the last normal scene, 4001, and play no unlock even with the flag set,
// while 1 and 100001 are targets themselves and play it if the flag asks. Scenes 4006 and 4100
// start on Button4, with the selector still aimed at 4001.
TEST(MainWindowStartTest, StartPageAndSelectorTargetBySceneId) {
  struct Case {
    int sceneId;
    bool useUnlock;
    const char* page;
    int target;
    bool playUnlock;
  };
  const Case cases[] = {
      {0, false, "Button2", kLastNormal, false},     {0, true, "Button2", kLastNormal, false},
      {1, true, "Button2", 1, true},                 {1, false, "Button2", 1, false},
      {100000, true, "Button2", kLastNormal, false}, {100001, true, "Button2", 100001, true},
      {kLastNormal, true, "Button2", kLastNormal, true}, {4006, true, "Button4", kLastNormal, false},
      {4100, false, "Button4", kLastNormal, false},
  };
  for (const Case& c : cases) {
    const vh::MainWindow::Start start = vh::MainWindow::StartFor(c.sceneId, c.useUnlock, kLastNormal);
    EXPECT_EQ(start.pageKey, std::string(c.page)) << c.sceneId;
    // The button effect is 0 for the selector page and 1 for any other start page.
    EXPECT_EQ(start.buttonEffect, std::string(c.page) == "Button2" ? 0u : 1u) << c.sceneId;
    EXPECT_EQ(start.selectorTarget, c.target) << c.sceneId;
    EXPECT_EQ(start.playUnlock, c.playUnlock) << c.sceneId;
  }
}

// Docking calls Initial and then Hide on each page, so all five are hidden before the start page
// is shown: ten entries, then Button4:Show. The click on Button3 hides Button4 first. Closing
// releases the five in docking order without hiding the page still shown, which makes 18 entries
// in all.
TEST_F(MainWindowTest, PagesDockInOrderOneShowsAtATimeAndAreReleasedInOrder) {
  vh::MainWindow* window = Open(4006, false);
  EXPECT_EQ(vh::MainWindow::Instance(), window);
  EXPECT_EQ(window->GetCurrWindow()->name(), "SceneMapActivityPage");
  window->OnDockClick("Button4");  // already shown: no second show
  window->OnDockClick("Button3");
  // An unknown key adds nothing to the journal and leaves only a log line.
  window->OnDockClick("Button9");
  window->OnClosed();
  EXPECT_EQ(vh::MainWindow::Instance(), nullptr);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Button1:Initial", "Button1:Hide", "Button2:Initial", "Button2:Hide",
                                                  "Button3:Initial", "Button3:Hide", "Button4:Initial", "Button4:Hide",
                                                  "Button5:Initial", "Button5:Hide", "Button4:Show", "Button4:Hide",
                                                  "Button3:Show", "Button1:Release", "Button2:Release",
                                                  "Button3:Release", "Button4:Release", "Button5:Release"}));
  EXPECT_EQ(world.log().Count("MainWindow: no page Button9"), 1);
}

TEST_F(MainWindowTest, IconsFollowThePageShown) {
  // The ticket flag hides the advert card, so it is turned off before opening to let the card show
  // at all.
  world.players().record().infiniteAdTicket = false;
  vh::MainWindow* window = Open(0, false);
  // Reads the icons as one string of digits in a fixed order; the order here must match the one
  // named at the table below.
  auto shown = [&] {
    std::string icons;
    for (auto field : {&vh::MainWindow::NewPlayerGiftDot, &vh::MainWindow::AdCard, &vh::MainWindow::ProfileIcon,
                       &vh::MainWindow::GhostIcon, &vh::MainWindow::HomeFurniture, &vh::MainWindow::PerDaySign,
                       &vh::MainWindow::SpringTips, &vh::MainWindow::Spring2021, &vh::MainWindow::Spring2021AR,
                       &vh::MainWindow::YoutubeEvent})
      icons += (window->*field)->activeSelf() ? '1' : '0';
    return icons;
  };
  struct Case {
    const char* key;
    const char* icons;  // dot, card, profile, ghost, furniture, sign, tips, spring, spring AR, video
  };
  // In "1110011000" the dot, card and profile show, ghost and furniture do not, sign-in and tips
  // do, and both spring icons and the video do not. The window opens on Button2, so the first row
  // checks the icons that the opening itself set.
  const Case cases[] = {{"Button2", "1110011000"}, {"Button3", "0001100000"}, {"Button4", "0000000110"},
                        {"Button5", "1100000000"}, {"Button1", "0000000000"}};
  // The new record has not signed today, so the sign-in entry shows on the selector page.
  for (const Case& c : cases) {
    window->OnDockClick(c.key);
    EXPECT_EQ(shown(), c.icons) << c.key;
  }
  world.players().record().infiniteAdTicket = true;
  // The loop ended on Button1, so this click changes the page and the icons are worked out again;
  // the second digit, the card, turns to 0.
  window->OnDockClick("Button2");
  EXPECT_EQ(shown(), "1010011000");
}

// With two items one is spent and 200 gold is booked. With none or one nothing is granted, yet the
// day is still stored, so the check is used up. An opening with the unlock flag skips the check
// and stores no day, which leaves the gift for a later opening.
TEST_F(MainWindowTest, SuperGiftOnceADayWithAtLeastTwoGiftItems) {
  struct Case {
    int items;
    bool useUnlock;
    int gold;  // gold booked by the gift
    int itemsAfter;
    const char* storedDay;
  };
  const Case cases[] = {{0, false, 0, 0, "20210111"}, {1, false, 0, 1, "20210111"}, {2, false, 200, 1, "20210111"},
                        {5, true, 0, 5, ""}};
  for (const Case& c : cases) {
    // The cases share one date, so without this the day stored by the first would block the rest.
    engine::PlayerPrefs::DeleteAll();
    GiftItems(c.items);
    const std::uint32_t goldBefore = world.players().record().gold;
    gold->changes.clear();
    vh::MainWindow* window = Open(0, c.useUnlock);
    // The fields are unsigned; the difference is turned into an int to compare with the table.
    EXPECT_EQ(static_cast<int>(world.players().record().gold - goldBefore), c.gold) << c.items;
    EXPECT_EQ(world.players().bag().GetItemCount(kGiftItem), c.itemsAfter) << c.items;
    EXPECT_EQ(engine::PlayerPrefs::GetString(vh::kCheckSameDayKey), c.storedDay) << c.items;
    // The booking raises the gold change; the window does not raise it again.
    EXPECT_EQ(gold->changes.size(), c.gold ? 1u : 0u) << c.items;
    window->OnClosed();
  }
  // A second opening the same day grants nothing; the next day grants again.
  GiftItems(4);
  Open(0, false)->OnClosed();
  Open(0, false)->OnClosed();
  EXPECT_EQ(world.players().bag().GetItemCount(kGiftItem), 3);
  At(2021, 1, 12);
  Open(0, false)->OnClosed();
  EXPECT_EQ(world.players().bag().GetItemCount(kGiftItem), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetString(vh::kCheckSameDayKey), "20210112");
  EXPECT_EQ(engine::PlayerPrefs::GetString(vh::kLastLoginTimeKey), std::to_string(world.players().record().lastLoginTime));
}

TEST_F(MainWindowTest, StoredDayKeysTellElevenJanuaryFromFirstNovember) {
  struct Case {
    const char* stored;
    int month, day;
    bool granted;
  };
  const Case cases[] = {{"2021111", 1, 11, false},   // the old form of today still counts as today
                        {"2021111", 11, 1, false},
                        {"20210111", 11, 1, true},   // the new key of 11 January is not 1 November
                        {"20211101", 1, 11, true},
                        {"20211101", 11, 1, false}};
  // The key is written anew in each case because the opening before replaced it. With "20211101"
  // stored and the clock on 11 January, today's key is 20210111; the two differ, so the item count
  // falls from 3 to 2.
  for (const Case& c : cases) {
    GiftItems(3);
    engine::PlayerPrefs::SetString(vh::kCheckSameDayKey, c.stored);
    At(2021, c.month, c.day);
    Open(0, false)->OnClosed();
    EXPECT_EQ(world.players().bag().GetItemCount(kGiftItem), c.granted ? 2 : 3) << c.stored << " " << c.month;
  }
}

// Opening for the tower scene with lastSceneOpen set returns before the gift and before the day is
// stored. The second opening, with the flag off, therefore still finds the day unchecked and takes
// an item.
TEST_F(MainWindowTest, TowerReopenEndsTheDailyChecks) {
  GiftItems(3);
  world.players().record().lastSceneOpen = true;
  Open(4100, false)->OnClosed();
  EXPECT_EQ(world.players().bag().GetItemCount(kGiftItem), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetString(vh::kCheckSameDayKey), "");
  world.players().record().lastSceneOpen = false;
  Open(4100, false)->OnClosed();
  EXPECT_EQ(world.players().bag().GetItemCount(kGiftItem), 2);
}

TEST_F(MainWindowTest, TheGhostGoalsAreCheckedAtEachOpening) {
  // Three entries equal the goal exactly, so reaching the number is enough to find the ghost.
  world.players().record().GetOrNewScene("survivalmode")->enter = 3;  // goal 3 for ghost 1
  vh::MainWindow* window = Open(0, false);
  EXPECT_TRUE(world.ghosts().CheckIsFound("1"));
  EXPECT_FALSE(world.ghosts().CheckIsFound("2"));  // the tower goal: no "towermode" row, so 0 entries
  EXPECT_NE(window->GetCurrWindow(), nullptr);
}

// Opening clears the flag as it reads it, so a later opening would not show the award for the same
// level again.
TEST_F(MainWindowTest, ALevelUpIsTakenOnceForTheLevelAwardWindow) {
  world.players().player().HasLevelUp = true;
  Open(0, false);
  EXPECT_FALSE(world.players().player().HasLevelUp);
}

// The registration connects the service to the live instance: the lookup gives the open window,
// and null once it has closed. BarsOut is static, so callers need not test for a window
// themselves.
TEST_F(MainWindowTest, TheHomesBarsSeamReachesTheLiveMainWindowOnly) {
  vh::RegisterMainWindowComponents(engine::Registry::Default());
  vh::MainWindow* window = Open(0, false);
  EXPECT_EQ(vh::ServiceProvider<vh::IHomeMainBars>::Get(), window);
  window->OnClosed();
  EXPECT_EQ(vh::ServiceProvider<vh::IHomeMainBars>::Get(), nullptr);
  vh::IHomeMainBars::BarsOut();  // no main window: nothing happens
}

// A second back press adds no box while the first still stands. Answering No lets the question be
// asked again.
TEST_F(MainWindowTest, TheExitQuestionIsAskedOnceAtATime) {
  vh::MainWindow* window = Open(0, false);
  window->OnBackClick();
  window->OnBackClick();
  ASSERT_EQ(vhtest::SelectionWorld::Windows(world.top()), (std::vector<std::string>{"YesNoMsgBox(Clone)"}));
  engine::GameObject* no = vhtest::SelectionWorld::Child(world.Window("YesNoMsgBox"), "Panel/No");
  ASSERT_NE(no, nullptr);
  engine::PointerEventData tap;
  vh::DynamicEventGameObject::Get(no)->Click.Invoke(tap);
  // The box leaves the window stack only after some game time, so the stack is checked after
  // stepping.
  world.game().StepSeconds(2);
  EXPECT_TRUE(vhtest::SelectionWorld::Windows(world.top()).empty());
  window->OnBackClick();
  EXPECT_EQ(vhtest::SelectionWorld::Windows(world.top()).size(), 1u);
}

}  // namespace
