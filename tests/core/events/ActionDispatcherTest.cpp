/*
 * Drives an action queue through a simulated game: tests post closures with PostTask, step a
 * frame, then compare what the closures wrote into `ran`. Posting alone runs nothing; the step
 * does, so results are read after it. The dispatcher is a singleton, so the fixture destroys its
 * object at the end to keep one test's state from reaching the next.
 */
#include "core/events/ActionDispatcher.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vh {
namespace {

class ActionDispatcherTest : public ::testing::Test {
 protected:
  // The body runs before the members go, so `game` still exists here. It asks for the singleton
  // again because a test may have destroyed the one held in the member.
  ~ActionDispatcherTest() override {
    if (ActionDispatcher* dispatcher = ActionDispatcher::GetSingleton()) engine::DestroyImmediate(dispatcher->gameObject());
  }
  void Record(std::string what) {
    std::lock_guard lock(mutex);
    ran.push_back(std::move(what));
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  // Must stay below `game`: members are initialised in order of declaration, and the world has to
  // exist before the dispatcher is made.
  ActionDispatcher* dispatcher = ActionDispatcher::GetSingleton();
  std::mutex mutex;
  std::vector<std::string> ran;
};

TEST_F(ActionDispatcherTest, IsMadeOnceAsAnObjectThatSurvivesSceneChanges) {
  ASSERT_NE(dispatcher, nullptr);
  EXPECT_EQ(ActionDispatcher::GetSingleton(), dispatcher);
  EXPECT_EQ(dispatcher->gameObject()->name(), "ActionDispatcher");
  game.world().DestroySceneObjects();
  game.Step();
  EXPECT_EQ(ActionDispatcher::GetSingleton(), dispatcher);
}

TEST_F(ActionDispatcherTest, PostsFromTwoThreadsRunNextFrameInPostingOrderPerThread) {
  auto worker = [this](const std::string& name) {
    for (int i = 0; i < 50; ++i) {
      std::string what = name + std::to_string(i);
      ActionDispatcher::PostTask([this, what] { Record(what); });
    }
  };
  std::thread one(worker, "a"), two(worker, "b");
  one.join();
  two.join();
  EXPECT_TRUE(ran.empty());  // nothing runs off the frame
  game.Step();
  ASSERT_EQ(ran.size(), 100u);
  int nextA = 0, nextB = 0;
  for (const std::string& what : ran) {
    // The threads may interleave in any way, so each letter has its own counter. For a0, b0, a1
    // the numbers are compared with 0, 0 and 1.
    int& next = what[0] == 'a' ? nextA : nextB;
    EXPECT_EQ(what.substr(1), std::to_string(next++));
  }
}

TEST_F(ActionDispatcherTest, ActionPostedByAnActionRunsInTheFollowingFrame) {
  ActionDispatcher::PostTask([this] {
    Record("first");
    ActionDispatcher::PostTask([this] { Record("second"); });
  });
  // The inner post arrives while this step is running actions and has to wait for the next one.
  game.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  game.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ActionDispatcherTest, ThrowingActionIsLoggedAndTheNextStillRuns) {
  ActionDispatcher::PostTask([] { throw std::runtime_error("sdk callback failed"); });
  ActionDispatcher::PostTask([this] { Record("next"); });
  game.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains("sdk callback failed"));
}

TEST_F(ActionDispatcherTest, DestroyingClearsThePendingActionsAndALaterCallMakesANewOne) {
  ActionDispatcher::PostTask([this] { Record("dropped"); });
  // Takes effect at once, so the call below has to build a new dispatcher, and "dropped" must not
  // move over to it.
  engine::DestroyImmediate(dispatcher->gameObject());
  ActionDispatcher* remade = ActionDispatcher::GetSingleton();
  ASSERT_NE(remade, nullptr);
  ActionDispatcher::PostTask([this] { Record("kept"); });
  game.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

}  // namespace
}  // namespace vh
