// The save-conflict window and the shortage window from their demo templates.
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/PlayerData.h"
#include "player/login/ServerVerData.h"
#include "player/windows/NoEnoughWindow.h"
#include "player/windows/VerDiffWindow.h"
#include "tests/support/login/LoginWorld.h"
#include "ui/windows/WindowStack.h"

namespace {

// What the conflict window's callback reported. The call count is needed because last starts as
// false, the same value as an answer for the device copy; only calls tells "no answer yet" from
// "answered false".
struct Answers {
  int calls = 0;
  bool last = false;
};

class PlayerWindowsTest : public ::testing::Test {
 protected:
  // The device copy at level 3 with 120 of its 300 experience and 45 gold; the server's at
  // level 4, which the tables give no need.
  vh::VerDiffWindow* OpenConflict() {
    local.level = 3;
    local.exp = 120;
    local.gold = 45;
    vh::ServerVerData server;
    server.Level = 4;
    server.Exp = 7;
    server.Gold = 900;
    // Counts as well as stores, so a second answer shows up even when it repeats the first.
    vh::ActionBool answer = [this](bool useServer) {
      ++answers.calls;
      answers.last = useServer;
    };
    engine::GameObject* window =
        world.ActiveStack()->CreateWindow("VerDiffWindow", "global", vh::WindowParams{&local, server, answer});
    // Null when the window was not created or carries no VerDiffWindow, so callers assert on the
    // result before they use it.
    return window ? window->GetComponent<vh::VerDiffWindow>() : nullptr;
  }
  // Invokes the button's Click event directly, with a default pointer event and no frame in
  // between.
  static void Tap(vh::DynamicEventGameObject* button) {
    engine::PointerEventData tap;
    button->Click.Invoke(tap);
  }

  vhtest::LoginWorld world;
  vh::PlayerData local;
  Answers answers;
};

TEST_F(PlayerWindowsTest, TheConflictWindowShowsBothCopies) {
  vh::VerDiffWindow* window = OpenConflict();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->LocalLevelText->text(), "3");
  EXPECT_EQ(window->LocalExpText->text(), "120/300");
  // 120 of 300 experience fills 0.4 of the bar.
  EXPECT_FLOAT_EQ(window->LocalExpSlider->value(), 0.4f);
  EXPECT_EQ(window->LocalGoldText->text(), "45");
  EXPECT_EQ(window->ServerLevelText->text(), "4");
  EXPECT_EQ(window->ServerExpText->text(), "7/0");
  EXPECT_FLOAT_EQ(window->ServerExpSlider->value(), 0.0f) << "a level without a need draws an empty bar";
  EXPECT_EQ(window->ServerGoldText->text(), "900");
}

TEST_F(PlayerWindowsTest, TheConflictWindowAnswersOnceAndIgnoresTheBackKey) {
  vh::VerDiffWindow* window = OpenConflict();
  ASSERT_NE(window, nullptr);
  // The frame after the back key gives a wrongly started close time to show before the checks.
  window->OnBackClick();
  world.Frame();
  EXPECT_EQ(answers.calls, 0);
  ASSERT_NE(world.ConflictWindow(), nullptr) << "the login waits for a choice";
  // Both taps fall in the same frame. If the second one counted too, calls would be 2 and last
  // would be false.
  Tap(window->ServerButton.get());
  Tap(window->LocalButton.get());
  world.Frame();
  EXPECT_EQ(answers.calls, 1);
  EXPECT_TRUE(answers.last);
  EXPECT_EQ(world.ConflictWindow(), nullptr);
}

TEST_F(PlayerWindowsTest, AConflictWindowDestroyedUnansweredKeepsTheDeviceCopy) {
  vh::VerDiffWindow* window = OpenConflict();
  ASSERT_NE(window, nullptr);
  // Destroyed without a tap, the window still has to answer. calls going to 1 proves that it did,
  // since last was false from the start.
  engine::Destroy(window->gameObject());
  world.Frame();
  EXPECT_EQ(answers.calls, 1);
  EXPECT_FALSE(answers.last);
}

TEST_F(PlayerWindowsTest, TheShortageWindowNamesWhatIsShortAndATapClosesIt) {
  const struct {
    vh::NoEnoughWindow::NoEnoughSth what;
    int text;
  } cases[] = {{vh::NoEnoughWindow::NoEnoughSth::Gold, 1031}, {vh::NoEnoughWindow::NoEnoughSth::Stamina, 1033}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::GameObject* object = vh::NoEnoughWindow::Show(c.what);
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<vh::NoEnoughWindow>();
    EXPECT_EQ(window->TitleText->TextId(), c.text);
    Tap(window->Background.get());
    // The closed window has left the stack after one frame, so the next case starts on an empty
    // one.
    world.Frame();
    EXPECT_TRUE(world.ActiveStack()->Stack().empty());
  }
}

}  // namespace
