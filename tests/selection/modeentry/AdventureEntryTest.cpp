/*
 * Tests the adventure mode's two windows: the choice window, which offers either three scenes or
 * three props after a random toss, and the entry window that opens it. The first group opens the
 * choice window by itself and watches its two callbacks, one for the pick and one for being
 * destroyed without a pick. The second group goes through the entry window and checks that stamina
 * is taken only once the pick has started a scene switch. Timing matters throughout, since a pick
 * is reported only after its animations and a delay.
 */
#include <gtest/gtest.h>

#include <optional>

#include "modes/adventure/AdventureData.h"
#include "platform/math/Random.h"
#include "selection/modeentry/AdventureReadyWindow.h"
#include "selection/modeentry/AdventureSceneWindow.h"
#include "tests/selection/modeentry/ModeEntryFixture.h"

namespace {

using modeentrytest::ModeEntryTest;
using vh::GamePropType;

// The comparison is strict: 0.5 gives props and 0.51 gives scenes.
TEST(AdventureReadyToss, ADrawAboveOneHalfOffersTheScenesSoThePropsWinATie) {
  const struct {
    float toss;
    bool scenes;
  } cases[] = {{0.0f, false}, {0.5f, false}, {0.51f, true}, {1.0f, true}};
  for (const auto& c : cases) EXPECT_EQ(vh::AdventureReadyWindow::PicksScene(c.toss), c.scenes) << c.toss;
}

// Opens the choice window without the entry window, and collects what its callbacks deliver. The
// callbacks capture the fixture, so its lists and counters must outlive the windows.
class AdventureReadyTest : public ModeEntryTest {
 protected:
  struct Report {
    int sceneId;
    GamePropType prop;
  };

  // The first seed from 1 on whose toss gives the wanted choice.
  vh::AdventureReadyWindow* OpenReady(bool scenes) {
    // The search is bounded, and a null result after 99 seeds makes the caller's assertion fail
    // instead of looping forever.
    for (int seed = 1; seed < 100; ++seed) {
      engine::Random::InitState(seed);
      // Each attempt gets new run data, so nothing a rejected window did to its data reaches the
      // next one.
      data = std::make_shared<vh::AdventureData>(42, 1800000000);
      engine::GameObject* object = world.active()->CreateWindow(
          vh::AdventureReadyWindow::kWindowName, vh::AdventureReadyWindow::kUIGroup,
          vh::WindowParams{data, vh::AdventureReadyWindow::Chosen([this](int id, GamePropType prop) { reports.push_back({id, prop}); }),
                           vh::Action([this] { ++gone; })});
      // One frame lets the window set itself up before its choice is read.
      world.game().StepFrames(1);
      auto* window = object ? object->GetComponent<vh::AdventureReadyWindow>() : nullptr;
      if (!window) return nullptr;
      if (window->SelectType() == scenes) return window;
      // The rejected window has to be gone before the next one is created. Its removal counts as
      // leaving unpicked and may raise gone, which is why the counter goes back to 0.
      engine::DestroyImmediate(object);
      gone = 0;
    }
    return nullptr;
  }

  std::shared_ptr<vh::AdventureData> data;
  std::vector<Report> reports;
  int gone = 0;
};

TEST_F(AdventureReadyTest, ASceneChoiceReportsTheTappedSceneWithTheFirstShuffledPropAfterBothAnimationsAndTheDelay) {
  vh::AdventureReadyWindow* window = OpenReady(true);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->SceneList().size(), 3u);
  EXPECT_FALSE(window->PropImageList[1]->gameObject()->activeSelf()) << "one prop shown, the given one";
  EXPECT_FALSE(window->PropImageList[2]->gameObject()->activeSelf());
  // The scenes are shuffled, so the expected text is derived from the id actually offered: scene
  // 422 gives 8611 + 1 = 8612.
  EXPECT_EQ(window->SceneTextList[1]->TextId(), 8611 + (window->SceneList()[1] - 421)) << "the offered scene's name";
  EXPECT_NE(window->SceneImageList[0]->sprite(), nullptr) << "the row's icon from the window's group";
  const GamePropType given = window->PropList.front();
  // Scenes: fade 0.8 then the 0.6 s clip; props: the clip alone (a list of one fades nothing).
  for (auto& ani : window->SceneAniList) ani->GetComponent<engine::TweenAlpha>()->duration = 0.8f;
  // Cutting the list to one entry leaves the props with no fade, so the scene side alone sets the
  // length of the wait.
  window->PropAniList.resize(1);

  // The third scene is tapped first and the first one right after, so a window that took the later
  // tap, or always the first entry, would report another id.
  world.Tap(window->SceneImageList[2]->gameObject());
  world.Tap(window->SceneImageList[0]->gameObject());
  // The report is due at 0.8 + 0.6 + 0.5 = 1.9 s. The checks at 1.8 s and 2.0 s enclose that
  // moment.
  world.game().StepSeconds(1.8);
  EXPECT_TRUE(reports.empty()) << "1.4 s of animation and 0.5 s delay are not over";
  world.game().StepSeconds(0.2);
  ASSERT_EQ(reports.size(), 1u) << "one report, the second tap ignored";
  EXPECT_EQ(reports[0].sceneId, window->SceneList()[2]);
  EXPECT_EQ(reports[0].prop, given);
  // The extra three seconds would show a late report from the second tap.
  world.game().StepSeconds(3.0);
  EXPECT_EQ(reports.size(), 1u);
  engine::Destroy(window->gameObject());
  world.game().StepFrames(2);
  EXPECT_EQ(gone, 0) << "destroyed after its report";
}

// The mirrored case: here the scene is given and the prop is chosen. The second prop is tapped, so
// that reporting the first entry by default would be noticed.
TEST_F(AdventureReadyTest, APropChoiceReportsTheFirstOfferedSceneWithTheTappedProp) {
  vh::AdventureReadyWindow* window = OpenReady(false);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->SceneImageList[1]->gameObject()->activeSelf()) << "one scene shown, the given one";
  const int scene = window->SceneList().front();
  const GamePropType tapped = window->PropList[1];
  world.Tap(window->SceneImageList[0]->gameObject());
  // Three seconds is twice the time a real pick needs, so an empty list means the tap was ignored
  // and not merely slow.
  world.game().StepSeconds(3.0);
  EXPECT_TRUE(reports.empty()) << "the given scene does not react";
  world.Tap(window->PropImageList[1]->gameObject());
  // The parts add up to 1.5 s, which leaves 0.1 s to spare.
  world.game().StepSeconds(1.6);  // fade 0.4, clip 0.6, delay 0.5
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].sceneId, scene);
  EXPECT_EQ(reports[0].prop, tapped);
}

// The pick cannot be skipped with the back key. Destruction is the only way out without a pick
// that is tried here, and it must reach the caller through the second callback, or the entry
// window would go on waiting.
TEST_F(AdventureReadyTest, TheBackKeyLeavesTheWindowAndDestroyedUnpickedItTellsTheCallerOnce) {
  vh::AdventureReadyWindow* window = OpenReady(true);
  ASSERT_NE(window, nullptr);
  world.BackKey();
  world.game().StepSeconds(1.0);
  EXPECT_NE(world.Window("AdventureReadyWindow"), nullptr) << "the back key is ignored";
  EXPECT_EQ(gone, 0);
  engine::Destroy(window->gameObject());
  world.game().StepFrames(2);
  EXPECT_EQ(gone, 1);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(world.log().Contains("Adventure choice window gone before a pick"));
}

TEST_F(AdventureReadyTest, ARunWithFewerThanThreeSubScenesOpensNoWindow) {
  data = std::make_shared<vh::AdventureData>(40, 1800000000);  // one sub-scene
  engine::GameObject* object = world.active()->CreateWindow(
      vh::AdventureReadyWindow::kWindowName, vh::AdventureReadyWindow::kUIGroup,
      vh::WindowParams{data, vh::AdventureReadyWindow::Chosen([](int, GamePropType) {})});
  world.game().StepFrames(2);
  // The pointer is what CreateWindow itself returned, so the refusal reaches the caller directly
  // and no object has to be cleaned up.
  EXPECT_EQ(object, nullptr);
}

// Plays the whole path from the entry window through the choice to the scene switch, with the
// choice window looked up by name because the entry window creates it.
class AdventureEntryTest : public ModeEntryTest {
 protected:
  vh::AdventureReadyWindow* Ready() const {
    engine::GameObject* object = world.Window("AdventureReadyWindow");
    return object ? object->GetComponent<vh::AdventureReadyWindow>() : nullptr;
  }
  // Picks whichever first icon the toss offers: tapped, or straight (under a loading window).
  void PickFirst(bool tap = true) {
    // The window is looked up anew on each call, since a test may have destroyed an earlier one.
    // The assertion ends only this helper, not the test.
    vh::AdventureReadyWindow* ready = Ready();
    ASSERT_NE(ready, nullptr);
    if (!tap)
      ready->SelectType() ? ready->SceneListIcon_Click(0) : ready->PropListIcon_Click(0);
    else
      world.Tap((ready->SelectType() ? ready->SceneImageList[0] : ready->PropImageList[0])->gameObject());
    // Covers fade, clip and delay, 1.5 s together, so the pick has been reported when the helper
    // returns.
    world.game().StepSeconds(1.6);
  }
};

TEST_F(AdventureEntryTest, TheWindowShowsItsNumbersAndPaysOnlyWhenTheChoiceStartsTheRun) {
  record().GetOrNewScene("adventuremode")->success = 4;
  vh::AdventureSceneWindow* window = Open<vh::AdventureSceneWindow>(42);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StaminaText->text(), "6");
  // The 90 is the scene row's LimitedTime; 30 and 20 are the two adventure settings for added
  // time.
  EXPECT_EQ(window->DescriptionText->Params(), (std::vector<std::string>{"90", "30", "20"}));
  EXPECT_EQ(First(window->RankHistLvlText.get()), "4");
  EXPECT_EQ(window->RankHistLvlText->TextId(), 1201);
  EXPECT_EQ(window->RankWeekLvlText->TextId(), 1226);
  Arm();
  world.Tap(window->OpenButton.get());
  ASSERT_NE(Ready(), nullptr) << "the choice window opens";
  EXPECT_FLOAT_EQ(record().stamina, 20) << "nothing paid before the choice";
  PickFirst();
  // Scene 42 costs 6, so 20 falls to 14, and only now that the pick has started the switch.
  EXPECT_FLOAT_EQ(record().stamina, 14);
  EXPECT_TRUE(world.loading().IsSwitching());
  world.game().StepSeconds(3.0);
  EXPECT_EQ(backs, 0) << "a started run never runs onBack";
}

TEST_F(AdventureEntryTest, AChoiceWindowGoneUnpickedOrARefusedSwitchKeepsNoStamina) {
  vh::AdventureSceneWindow* window = Open<vh::AdventureSceneWindow>(42);
  Arm();
  window->OpenButton_Click();
  world.game().StepFrames(2);
  ASSERT_NE(Ready(), nullptr);
  // Destroying the choice window stands for a choice that never comes. The entry window must
  // release its pending start, or the next OpenButton_Click would do nothing.
  engine::Destroy(Ready()->gameObject());
  world.game().StepFrames(2);
  EXPECT_FLOAT_EQ(record().stamina, 20);
  EXPECT_NE(world.Window("AdventureSceneWindow"), nullptr) << "the entry window stays";

  window->OpenButton_Click();  // a later start proceeds
  world.game().StepFrames(2);
  ASSERT_NE(Ready(), nullptr);
  // The loading manager is occupied on purpose, so the switch asked for by the pick is refused.
  // Payment depends on that answer, and the stamina stays at 20.
  ASSERT_TRUE(world.loading().SwitchToScene(4001));  // another switch runs when the pick comes
  PickFirst(false);
  EXPECT_FLOAT_EQ(record().stamina, 20) << "a refused switch pays nothing";
  EXPECT_EQ(Ready(), nullptr) << "the choice window went";
}

TEST_F(AdventureEntryTest, StaminaShortOpensNoChoiceAndClosesWithOnBackWhileInfiniteStaminaPaysNothing) {
  // One below the cost of 6, so the check fails before any choice is offered.
  record().stamina = 5;
  vh::AdventureSceneWindow* window = Open<vh::AdventureSceneWindow>(42);
  Arm();
  window->OpenButton_Click();
  world.game().StepSeconds(1.0);
  EXPECT_EQ(Ready(), nullptr);
  EXPECT_NE(world.Window("NoEnoughWindow"), nullptr);
  EXPECT_EQ(world.Window("AdventureSceneWindow"), nullptr);
  EXPECT_EQ(backs, 1);

  // The stamina is still 5, too little for the cost, so only the infinite flag can let this second
  // start through.
  record().infiniteStamina = true;
  window = Open<vh::AdventureSceneWindow>(42);
  Arm();
  window->OpenButton_Click();
  world.game().StepFrames(2);
  PickFirst();
  EXPECT_FLOAT_EQ(record().stamina, 5) << "infinite stamina: no check, no pay";
  EXPECT_TRUE(world.loading().IsSwitching());
}

}  // namespace
