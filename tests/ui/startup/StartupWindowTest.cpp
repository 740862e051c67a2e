/*
 * Plays a startup window through its pictures in simulated time and checks when it asks to close
 * and when it reports that it has finished. Two callbacks drive it: one is polled for permission
 * to fade out, the other is called at the end. The tests keep the permission back for a while, so
 * the waiting and the closing fade can be measured apart. A window opened without what it needs
 * must refuse.
 */
#include "ui/startup/StartupWindow.h"

#include <gtest/gtest.h>

#include "platform/loop/Time.h"
#include "tests/support/TestGame.h"

namespace {

struct SplashCase {
  int pictures;
  double firstAskAfter;  // one fader cycle (1 s + 1 s + 1 s) per picture
};

class StartupWindowTest : public ::testing::TestWithParam<SplashCase> {
 protected:
  vhtest::TestGame game;
};

TEST_P(StartupWindowTest, TheClosingStepFollowsTheCycleOfTheLastPicture) {
  const SplashCase c = GetParam();
  auto* object = engine::GameObject::Create("StartupWindow");
  auto* window = object->AddComponent<vh::StartupWindow>();
  auto* fader = engine::GameObject::Create("Background", object)->AddComponent<vh::CrossFadeUI>();
  window->Background = fader;
  std::vector<engine::GameObject*> pictures;
  for (int i = 0; i < c.pictures; ++i) {
    pictures.push_back(engine::GameObject::Create("Picture" + std::to_string(i), object));
    // Only the first picture starts out active, so the switch to the second one can be seen below.
    pictures.back()->SetActive(i == 0);
    window->StartupImages.emplace_back(pictures.back());
  }
  // The clock is read before OnCreated, so the times below count from the opening of the window.
  const double start = engine::Time::realtimeSinceStartup();
  double firstAsk = -1;
  int asks = 0;
  bool permitted = false;
  double finishedAt = -1;
  // Notes the time of the first call only, and answers Wait until the test sets permitted.
  vh::WillFadeOutFunc willFadeOut = [&] {
    if (asks++ == 0) firstAsk = engine::Time::realtimeSinceStartup() - start;
    return permitted ? vh::WillFadeOutReturn::WFOR_Continue : vh::WillFadeOutReturn::WFOR_Wait;
  };
  vh::StartupFinishedFunc finished = [&] { finishedAt = engine::Time::realtimeSinceStartup() - start; };
  ASSERT_TRUE(window->OnCreated({willFadeOut, finished}));

  // Half a second past the first 3 s cycle, so with several pictures the second has replaced the
  // first by now.
  game.StepSeconds(3.5);
  if (c.pictures > 1) {
    EXPECT_FALSE(pictures[0]->activeSelf());
    EXPECT_TRUE(pictures[1]->activeSelf());
  }
  // Comes on top of the 3.5 s already run: 6.5 s in all for one picture and 12.5 s for three,
  // which leaves 3.5 s to spare after the expected first ask.
  game.StepSeconds(c.firstAskAfter);
  ASSERT_GE(firstAsk, 0) << "the closing step never started";
  EXPECT_NEAR(firstAsk, c.firstAskAfter, c.pictures * 2.0 / 60);  // a frame or two of polling per cycle
  // Once the last picture is done the index stands one past it, equal to the number of pictures.
  EXPECT_EQ(window->ImageIndex(), c.pictures);
  game.StepSeconds(1.0);
  EXPECT_GT(asks, 30);  // asked once per frame while waiting
  // finishedAt still holds its starting -1: the window must not finish while the answer is Wait.
  EXPECT_LT(finishedAt, 0);
  permitted = true;
  const double permittedAt = engine::Time::realtimeSinceStartup() - start;
  game.StepSeconds(3.5);
  EXPECT_NEAR(finishedAt - permittedAt, 3.0, 0.05);  // the closing fade
}

// One picture covers the closing step without a switch of pictures; three cover the switches, at 3
// × 3 s = 9 s.
INSTANTIATE_TEST_SUITE_P(Pictures, StartupWindowTest, ::testing::Values(SplashCase{1, 3.0}, SplashCase{3, 9.0}));

TEST(StartupWindowParamsTest, AWindowWithoutItsWillFadeOutFunctionRefusesToOpen) {
  vhtest::TestGame game;
  auto* window = engine::GameObject::Create("StartupWindow")->AddComponent<vh::StartupWindow>();
  EXPECT_FALSE(window->OnCreated({}));
  vh::WillFadeOutFunc willFadeOut = [] { return vh::WillFadeOutReturn::WFOR_Continue; };
  EXPECT_FALSE(window->OnCreated({willFadeOut}));  // nor without its fader
}

}  // namespace
