/*
 * Runs coroutine tasks in a TestGame whose frames are stepped by hand, and checks on which frame a
 * wait lets go, how tasks wait for one another and what ends them. StartCoroutine runs a task at
 * once up to its first wait; later steps of the game resume it. Tasks write into marks, logs or
 * flags that the test owns and passes by reference or pointer, so these must outlive the task. Two
 * tests at the end cover the clocks and the pause notices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/Runtime.h"
#include "platform/loop/Task.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

// Has no behaviour of its own: a task is started on a component and ends when that component's
// object is destroyed.
class Host : public engine::Component {};

class TaskTest : public ::testing::Test {
 protected:
  Host* MakeHost() { return engine::GameObject::Create("host")->AddComponent<Host>(); }
  vhtest::TestGame game;
};

// Each test records the frame on which the task got past each step.
struct Marks {
  std::vector<int> frames;
  void Mark() { frames.push_back(engine::Time::frameCount()); }
};

engine::Task FrameWaits(Marks& m) {
  m.Mark();
  co_await engine::NextFrame{};
  m.Mark();
  co_await engine::WaitFrames{3};
  m.Mark();
  co_await engine::WaitFrames{0};  // no wait at all
  m.Mark();
  co_await engine::EndOfFrame{};
  m.Mark();
}

TEST_F(TaskTest, FrameWaitsResumeOnTheRightFrames) {
  Marks m;
  engine::StartCoroutine(MakeHost(), FrameWaits(m));
  game.StepFrames(6);
  // The start runs in frame 0, NextFrame leads to 1 and WaitFrames{3} to 4. The zero wait and
  // EndOfFrame both go on within frame 4.
  EXPECT_EQ(m.frames, (std::vector<int>{0, 1, 4, 4, 4}));
}

engine::Task ScaledThenReal(Marks& m, float scaled, double real) {
  co_await engine::WaitForSeconds{scaled};
  m.Mark();
  co_await engine::WaitForSecondsRealtime(real);
  m.Mark();
}

TEST_F(TaskTest, ScaledWaitsStopAtTimeScaleZeroWhileRealWaitsGoOn) {
  Marks scaled, real;
  engine::StartCoroutine(MakeHost(), ScaledThenReal(scaled, 1.0f, 0));
  // The lambda captures nothing on purpose: it is a temporary that is gone after this statement,
  // while the coroutine lives on. Parameters are kept in the coroutine's own frame, captures are
  // not.
  engine::StartCoroutine(MakeHost(), [](Marks& m) -> engine::Task {
    co_await engine::WaitForSecondsRealtime(1.0);
    m.Mark();
  }(real));
  engine::Time::SetTimeScale(0.0f);
  game.StepSeconds(2.0);
  EXPECT_TRUE(scaled.frames.empty());
  ASSERT_EQ(real.frames.size(), 1u);
  EXPECT_EQ(real.frames[0], 60);
  engine::Time::SetTimeScale(1.0f);
  game.StepSeconds(1.0);
  ASSERT_GE(scaled.frames.size(), 1u);
  // Two seconds at 60 frames each pass at scale 0 and add nothing to the scaled wait. It then
  // needs its whole second, frames 121 to 180.
  EXPECT_EQ(scaled.frames[0], 180);
}

engine::Task Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await engine::NextFrame{};
  log.push_back("child end");
}

engine::Task Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  co_await Child(log);
  log.push_back("parent after child");
}

TEST_F(TaskTest, AwaitingATaskRunsItToItsEndInsideTheAwaitingOne) {
  std::vector<std::string> log;
  auto handle = engine::StartCoroutine(MakeHost(), Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  EXPECT_TRUE(handle.IsRunning());
  // One step is enough for both: the parent goes on in the same frame in which the child ends,
  // with no extra frame between them.
  game.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, AwaitingAStartedTaskWaitsForItsEnd) {
  std::vector<std::string> log;
  Host* host = MakeHost();
  auto first = engine::StartCoroutine(host, [](std::vector<std::string>& l) -> engine::Task {
    co_await engine::WaitFrames{2};
    l.push_back("first done");
  }(log));
  // The handle is taken by value, so the coroutine holds its own copy. Awaiting it does not start
  // the first task again: "first done" is logged once.
  engine::StartCoroutine(host, [](engine::TaskHandle other, std::vector<std::string>& l) -> engine::Task {
    co_await other;
    l.push_back("second saw it");
  }(first, log));
  game.StepFrames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"first done", "second saw it"}));
}

struct CountingWait : engine::WaitObject {
  int asked = 0;
  int doneAfter;
  explicit CountingWait(int n) : doneAfter(n) {}
  // With doneAfter 3 the first two calls give 1 < 3 and 2 < 3, so the wait goes on; the third
  // gives 3 < 3 and ends it.
  bool KeepWaiting() override { return ++asked < doneAfter; }
};

TEST_F(TaskTest, WaitObjectsArePolledOncePerFrameFromTheNextFrame) {
  CountingWait wait(3);
  Marks m;
  engine::StartCoroutine(MakeHost(), [](CountingWait& w, Marks& marks) -> engine::Task {
    co_await w;
    marks.Mark();
  }(wait, m));
  EXPECT_EQ(wait.asked, 0);
  game.StepFrames(5);
  // Still 3 after five frames: the object was asked on frames 1, 2 and 3, the task resumed on 3,
  // and nobody asked again.
  EXPECT_EQ(wait.asked, 3);
  EXPECT_EQ(m.frames, (std::vector<int>{3}));
}

struct Sentinel {
  bool* destroyed;
  // Writes through a pointer because the object itself lies in the coroutine frame and is gone
  // when the test looks.
  ~Sentinel() { *destroyed = true; }
};

TEST_F(TaskTest, DestroyingTheHostEndsTheTaskAndRunsItsDestructors) {
  bool destroyed = false;
  bool resumed = false;
  Host* host = MakeHost();
  engine::StartCoroutine(host, [](bool* d, bool* r) -> engine::Task {
    Sentinel s{d};
    co_await engine::WaitFrames{5};
    *r = true;
  }(&destroyed, &resumed));
  engine::Destroy(host->gameObject());
  // Ten frames are more than the five the task waits for, so an unset resumed flag means the task
  // was ended, not that its time had not come.
  game.StepFrames(10);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(game.runtime().tasks().runningCount(), 0u);
}

TEST_F(TaskTest, AThrowingTaskIsLoggedAndEndsItsWholeChain) {
  vhtest::LogCapture log;
  bool parentResumed = false;
  engine::StartCoroutine(MakeHost(), [](bool* resumed) -> engine::Task {
    co_await [](void) -> engine::Task {
      // The wait puts the throw into a later frame, so the exception comes up while the game is
      // stepping and not inside StartCoroutine.
      co_await engine::NextFrame{};
      throw std::runtime_error("task failed");
    }();
    *resumed = true;
  }(&parentResumed));
  game.StepFrames(3);
  EXPECT_FALSE(parentResumed);
  EXPECT_TRUE(log.Contains("task failed"));
  EXPECT_EQ(game.runtime().tasks().runningCount(), 0u);
}

TEST_F(TaskTest, StopCoroutineFromInsideTheTaskEndsItAtItsNextWait) {
  Host* host = MakeHost();
  int steps = 0;
  engine::TaskHandle self;
  // The first round runs inside StartCoroutine, before self is assigned. The task therefore takes
  // a pointer to the handle and reads it only in its second round, one frame later, when it is
  // set.
  self = engine::StartCoroutine(host, [](int* n, engine::TaskHandle* me) -> engine::Task {
    for (;;) {
      ++*n;
      if (*n == 2) engine::StopCoroutine(*me);
      co_await engine::NextFrame{};
    }
  }(&steps, &self));
  game.StepFrames(5);
  EXPECT_EQ(steps, 2);
}

TEST(Clocks, FrameTimesFollowTheClockAndTimeScale) {
  vhtest::TestGame game;
  game.Step(0.5);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 3.0f);  // clamped to the maximum step
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
  engine::Time::SetTimeScale(2.0f);
  game.Step(0.1);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.2f);
  // Real time adds up the raw steps, 0.5 + 0.1, untouched by the clamp and the time scale; the
  // wall clock moves by the same 600 ms.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.6, 1e-9);
  EXPECT_EQ(engine::WallClock::UnixMillis(), 1767225600000 + 600);
  game.clock().SetUtcOffset(28800);
  EXPECT_EQ(engine::WallClock::UtcOffsetSeconds(0), 28800);
}

TEST(Runtime, PauseAndResumeAreToldToActiveComponentsOnce) {
  vhtest::TestGame game;
  struct Pausable : engine::Component {
    std::vector<bool> told;
    void OnApplicationPause(bool paused) override { told.push_back(paused); }
  };
  auto* p = engine::GameObject::Create("p")->AddComponent<Pausable>();
  game.runtime().Pause();
  // The game is paused already, so this call must not reach the component; a repeated notice would
  // put a second true into the list.
  game.runtime().Pause();
  game.runtime().Resume();
  EXPECT_EQ(p->told, (std::vector<bool>{true, false}));
}

}  // namespace
