// The lucky spin over its demo template: the draw, the set-up, the wheel's rest, the chest.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/data/JsonData.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/math/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/reflect/Registry.h"
#include "player/data/PlayerData.h"
#include "core/time/DateTimeUtil.h"
#include "player/spin/LuckySpinWindow.h"
#include "selection/result/ResultRegistration.h"
#include "selection/result/ThreeRewardSelectWindow.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace {

using vhtest::PlayerWindowWorld;

nlohmann::ordered_json Row(int weight, const std::string& package, int area) {
  return {{"Weights", weight}, {"PackageId", package}, {"Areaid", area}};
}

// The rows differ from test to test, while the packages stay the same. Assigning Package as a
// whole drops the demo's own packages.
nlohmann::ordered_json Tables(nlohmann::ordered_json rows) {
  nlohmann::ordered_json tables = PlayerWindowWorld::DefaultTables();
  auto entry = [](std::uint32_t id, int count) { return nlohmann::ordered_json{{"Itemid", id}, {"Count", count}}; };
  tables["Table"]["LuckySpin"] = std::move(rows);
  tables["Item"]["Package"] = {{"p1", {entry(10000001, 50)}},
                               {"p2", {entry(10000005, 2)}},
                               {"p3", {entry(10000006, 4)}},
                               {"24", {entry(10000001, 200)}}};
  return tables;
}

// The weights add up to 100. The ordered JSON keeps a, b, c in this order, which matters because
// the draw walks the rows from the first to the last.
nlohmann::ordered_json Wheel503020() {
  return {{"a", Row(50, "p1", 2)}, {"b", Row(30, "p2", 5)}, {"c", Row(20, "p3", 7)}};
}

vh::LuckySpinWindow* Open(PlayerWindowWorld& world, std::vector<std::any> params = {}) {
  engine::GameObject* window = world.Open(vh::LuckySpinWindow::kWindowName, vh::LuckySpinWindow::kUIGroup, params);
  return window ? window->GetComponent<vh::LuckySpinWindow>() : nullptr;
}

TEST(LuckySpinDrawTest, TheRollWalksTheWeightsTimesTen) {
  const engine::JsonData rows = *engine::JsonData::Parse(Wheel503020().dump()).value;
  struct Case {
    int roll, area;
    const char* package;
  };
  // Tests both ends of each range: weight 50 covers the rolls 0 to 499, weight 30 covers 500 to
  // 799 and weight 20 covers 800 to 999.
  for (const Case& c : {Case{0, 2, "p1"}, Case{499, 2, "p1"}, Case{500, 5, "p2"}, Case{799, 5, "p2"}, Case{800, 7, "p3"},
                        Case{999, 7, "p3"}}) {
    // The package is handed back through the last argument; the start value shows whether the call
    // wrote to it.
    std::string package = "before";
    EXPECT_EQ(vh::LuckySpinWindow::AreaForRoll(rows, c.roll, package), c.area) << c.roll;
    EXPECT_EQ(package, c.package) << c.roll;
  }
  // A single row of weight 50 covers only the rolls 0 to 499, so 700 finds no row. The result is
  // then area 0 and the package stays as it was.
  const engine::JsonData shortRows = *engine::JsonData::Parse(R"({"a": {"Weights": 50, "PackageId": "p1", "Areaid": 2}})").value;
  std::string package = "before";
  EXPECT_EQ(vh::LuckySpinWindow::AreaForRoll(shortRows, 700, package), 0) << "a roll past the rows";
  EXPECT_EQ(package, "before");
}

TEST(LuckySpinTest, TheWheelTurns865DegreesAndRestsOnItsSectorOneCurveStepPerFrame) {
  // The only row has weight 100 and catches each roll from 0 to 999, so the prize is always area
  // 3.
  PlayerWindowWorld world{Tables({{"only", Row(100, "p1", 3)}})};
  vh::LuckySpinWindow* window = Open(world);
  ASSERT_NE(window, nullptr);
  // Two extra turns at most, no offset spread: the draws leave only the turns to chance.
  window->CircleCount = 2;
  // Equal bounds fix the offset at 10. With two turns the total is 2 x 360 + 3 x 45 + 10 = 865.
  window->LeftBound = window->RightBound = 10.0f;
  int seed = 0;
  // Looks for a seed whose first draw gives two turns. The upper bound of an integer Range is
  // excluded, so Range(1, 3) yields 1 or 2.
  for (;; ++seed) {
    engine::Random::InitState(seed);
    if (engine::Random::Range(1, 3) == 2) break;
  }
  // The search used up the first draw; seeding again lets the window draw that same number.
  engine::Random::InitState(seed);
  // The spin destroys the window and the wheel with it. These references turn false then, where a
  // plain pointer would dangle.
  engine::Ref<vh::LuckySpinWindow> alive(window);
  engine::Ref<engine::Transform> wheel(window->Target.get());
  int turningFrames = 0;
  float last = wheel->localEulerAngles().z;
  // Waits for the set-up, which fills in totalAngle. The frame limit ends the test if it never
  // does.
  for (int frame = 0; frame < 400 && window->totalAngle() == 0.0f; ++frame) world.game().Step();
  // Kept in a local now, because the window may be gone after the next loop.
  const float total = window->totalAngle();
  // The window closes itself after the spin; the wheel goes with it.
  for (int frame = 0; frame < 400 && alive && alive->spinning(); ++frame) {
    world.game().Step();
    if (!wheel) break;
    // Counts only the frames in which the angle changed, so several curve steps packed into one
    // frame would lower the count.
    if (wheel->localEulerAngles().z != last) ++turningFrames;
    last = wheel->localEulerAngles().z;
  }
  EXPECT_FLOAT_EQ(total, 865.0f);
  EXPECT_NEAR(last, -865.0f, 0.5f);
  // The same rest angle within one turn: -865 + 3600 = 2735, and 2735 - 7 x 360 = 215.
  EXPECT_NEAR(std::fmod(last + 3600.0f, 360.0f), 215.0f, 0.5f);
  EXPECT_GE(turningFrames, 118) << "120 curve steps, one per frame";
  EXPECT_LE(turningFrames, 121);
}

TEST(LuckySpinTest, TheSetUpDrawsTurnsThenPrizeThenOffset) {
  PlayerWindowWorld world{Tables(Wheel503020())};
  vh::LuckySpinWindow* window = Open(world);
  ASSERT_NE(window, nullptr);
  // Makes the three draws by hand from seed 77, then seeds again and lets the window make its own.
  // Another order or an extra draw in the window would give another total.
  engine::Random::InitState(77);
  const int turns = engine::Random::Range(1, window->CircleCount + 1);
  const int roll = engine::Random::Range(0, 1000);
  const float offset = engine::Random::Range(window->LeftBound, window->RightBound);
  // The ranges follow from the weights 50, 30 and 20 times ten.
  const int area = roll < 500 ? 2 : roll < 800 ? 5 : 7;
  engine::Random::InitState(77);
  for (int frame = 0; frame < 60 && window->totalAngle() == 0.0f; ++frame) world.game().Step();
  EXPECT_FLOAT_EQ(window->totalAngle(), 360.0f * turns + 45.0f * area + offset);
}

TEST(LuckySpinTest, ASpinBooksItsPrizeRecordsTheTimeRunsTheCallbackAndCloses) {
  PlayerWindowWorld world{Tables({{"only", Row(100, "p2", 1)}})};
  world.record().infiniteAdTicket = true;
  int finished = 0;
  const std::int64_t opened = vh::DateTimeUtil::GetTimeStamp();
  vh::LuckySpinWindow* window = Open(world, {vh::Action([&] { ++finished; })});
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->TvImage->activeSelf());
  // Nothing is tapped: the spin starts by itself, and four seconds cover the turn, the pause and
  // the closing.
  world.game().StepSeconds(4.0);
  ASSERT_EQ(world.awards().deliveries().size(), 1u);
  EXPECT_EQ(world.awards().deliveries()[0].packageId, "p2");
  EXPECT_EQ(world.awards().deliveries()[0].popups[0].place, vh::ResChangeLocation::LuckySpin);
  EXPECT_GE(world.record().luckySpinTime, opened + 2) << "after the turn and the pause";
  EXPECT_LE(world.record().luckySpinTime, vh::DateTimeUtil::GetTimeStamp());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(world.Window(vh::LuckySpinWindow::kWindowName), nullptr);
  // The prize's popups are closed only now that the window has gone, so what follows from them
  // cannot rely on it.
  world.awards().CloseAllPopups();
  EXPECT_EQ(world.follow().lines, std::vector<std::string>{"check:OnLuckSpin"}) << "raised after the window has gone";
}

TEST(LuckySpinTest, TheChestFillsToFiveAndStaysFull) {
  struct Case {
    int before, after;
  };
  // From 4 the spin fills the chest, and from 5 it must not count on to 6.
  for (const Case& c : {Case{0, 1}, Case{4, 5}, Case{5, 5}}) {
    PlayerWindowWorld world{Tables(Wheel503020())};
    // The progress lives in the preferences and is set before Open, so the window starts from it.
    engine::PlayerPrefs::SetInt(vh::LuckySpinWindow::kProgressKey, c.before);
    vh::LuckySpinWindow* window = Open(world);
    ASSERT_NE(window, nullptr);
    world.game().StepSeconds(4.0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(vh::LuckySpinWindow::kProgressKey), c.after) << c.before;
  }
}

TEST(LuckySpinTest, AFullChestIsReadyAndItsRewardEmptiesIt) {
  PlayerWindowWorld world{Tables(Wheel503020())};
  // The full chest opens the reward choice, whose components this test has to register itself.
  vh::RegisterResultComponents(engine::Registry::Default());
  engine::PlayerPrefs::SetInt(vh::LuckySpinWindow::kProgressKey, 5);
  vh::LuckySpinWindow* window = Open(world);
  ASSERT_NE(window, nullptr);
  engine::GameObject* chest = window->TreaureBox->gameObject();
  EXPECT_EQ(window->TreaureBox->sprite()->name, "ChestReady");
  EXPECT_FALSE(window->TreaureProgress->transform()->parent()->gameObject()->activeSelf());
  ASSERT_TRUE(chest->GetComponent<engine::Button>()->interactable()) << "usable until the spin starts";
  // Tapped before any frame has run, while the wheel is still at rest and the chest can be used.
  world.Tap(chest);
  engine::GameObject* choice = world.Window(vh::ThreeRewardSelectWindow::kWindowName);
  ASSERT_NE(choice, nullptr);
  choice->GetComponent<vh::ThreeRewardSelectWindow>()->OnAwardButtonClick("1");
  // Taking the reward, not opening the choice, is checked to empty the chest; the label, the
  // sprite and the button must follow at once.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(vh::LuckySpinWindow::kProgressKey), 0);
  EXPECT_EQ(window->TreaureProgress->text(), "0/5");
  EXPECT_EQ(window->TreaureBox->sprite()->name, "ChestClosed");
  EXPECT_FALSE(chest->GetComponent<engine::Button>()->interactable());
}

TEST(LuckySpinTest, TheSpinButtonAsksForAnAdvert) {
  PlayerWindowWorld world{Tables(Wheel503020())};
  world.adverts().script = vhtest::FakeAdvertiser::Script::Refuse;
  vh::LuckySpinWindow* window = Open(world);
  ASSERT_NE(window, nullptr);
  window->GoOn();
  EXPECT_EQ(world.MessageBoxes(), std::vector<int>{1047});
  world.adverts().script = vhtest::FakeAdvertiser::Script::Given;
  // The refusal must not lock the button: the same window asks again and now gets its advert. The
  // refused try left no line of its own.
  window->GoOn();
  EXPECT_EQ(world.follow().lines, std::vector<std::string>{"watchad:7"});
}

}  // namespace
