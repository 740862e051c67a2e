/*
 * Checks the wait objects by polling KeepWaiting() by hand between frames, or by running a
 * coroutine on them and timing it. A poll can have side effects, such as moving a count-down on,
 * so the tests count polls as well as check answers. Cases that depend on frame time make their
 * own TestGame and step it at 30 frames per second before they poll. The progress callback cases
 * fire the record's Touch methods directly and look at which handlers ran and with what argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/async/InvokeEnumOpt.h"
#include "core/async/WaitForCollection.h"
#include "core/async/WaitForEnumOpt.h"
#include "core/async/WaitForMultiObjects.h"
#include "core/async/WaitForProgressCallback.h"
#include "core/async/WaitForScaleSeconds.h"
#include "platform/loop/Task.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

using vh::WaitForMultiObjects;
using Type = WaitForMultiObjects::WaitForType;

// Empty component that gives StartCoroutine something to run on.
class Host : public engine::Component {};

// Counts how often it was asked.
struct Probe : engine::WaitObject {
  explicit Probe(bool keep) : keepWaiting(keep) {}
  bool KeepWaiting() override {
    ++asked;
    return keepWaiting;
  }
  // Public so that a test can end the wait in the middle of a run.
  bool keepWaiting;
  int asked = 0;
};

// Steps 30 fps frames until the task on the wait ends; returns real seconds taken.
double SecondsUntilDone(vhtest::TestGame& game, std::shared_ptr<engine::WaitObject> wait) {
  bool done = false;
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  // The lambda captures nothing on purpose: parameters are moved into the coroutine frame, while
  // captures would live in the lambda object, which is gone once this statement ends and before
  // the coroutine resumes.
  engine::StartCoroutine(host, [](std::shared_ptr<engine::WaitObject> w, bool* d) -> engine::Task {
    co_await w;
    *d = true;
  }(std::move(wait), &done));
  double start = engine::Time::realtimeSinceStartup();
  // The cap of 1000 frames, about 33 seconds at this step, turns a wait that does not end into a
  // failed time check instead of a hang.
  for (int i = 0; i < 1000 && !done; ++i) game.Step(1.0 / 30.0);
  return engine::Time::realtimeSinceStartup() - start;
}

TEST(WaitForMultiObjects, AllEndsWithTheLongestAndAnyWithTheShortest) {
  struct Case {
    Type type;
    double expected;
  } cases[] = {{Type::WaitForAll, 5.0}, {Type::WaitForAny, 3.0}};
  for (const auto& c : cases) {
    vhtest::TestGame game;
    auto wait = std::make_shared<WaitForMultiObjects>(
        c.type, WaitForMultiObjects::Members{std::make_shared<engine::WaitForSecondsRealtime>(3.0),
                                             std::make_shared<engine::WaitForSecondsRealtime>(5.0)});
    // A wait can only be seen to end on a frame boundary, so one frame of 1/30 s is allowed, plus
    // a little for rounding.
    EXPECT_NEAR(SecondsUntilDone(game, wait), c.expected, 1.0 / 30.0 + 1e-9);
  }
}

TEST(WaitForMultiObjects, MembersAfterTheDecidingOneAreNotAsked) {
  vhtest::TestGame game;
  // All: while the first waits, a count-down placed second does not run down.
  auto first = std::make_shared<Probe>(true);
  // At 1/30 s a frame this lasts two polls: 0.05 - 0.033 leaves 0.017, still waiting, and the next
  // poll takes it below zero. Had the ten frames below counted, it would already be over at its
  // first poll.
  auto countDown = std::make_shared<vh::WaitForScaleSeconds>(0.05f);
  WaitForMultiObjects all(Type::WaitForAll, {first, countDown});
  for (int i = 0; i < 10; ++i) {
    game.Step(1.0 / 30.0);
    EXPECT_TRUE(all.KeepWaiting());
  }
  first->keepWaiting = false;
  game.Step(1.0 / 30.0);
  EXPECT_TRUE(all.KeepWaiting());  // the count-down is asked for the first time only now
  game.Step(1.0 / 30.0);
  EXPECT_FALSE(all.KeepWaiting());

  // Any: a member already done ends it at the first query; the next member is never asked.
  auto done = std::make_shared<Probe>(false);
  auto never = std::make_shared<Probe>(true);
  WaitForMultiObjects any(Type::WaitForAny, {done, never});
  EXPECT_FALSE(any.KeepWaiting());
  EXPECT_EQ(never->asked, 0);
}

TEST(WaitForScaleSeconds, CountsScaledFramesInWhichItIsAsked) {
  vhtest::TestGame game;
  vh::WaitForScaleSeconds two(2.0f);
  int queries = 0;
  while (queries < 1000) {
    game.Step(1.0 / 30.0);
    ++queries;
    if (!two.KeepWaiting()) break;
  }
  // 2.0 s divided by 1/30 s is 60 polls; float rounding of the running remainder may shift that by
  // one.
  EXPECT_NEAR(queries, 60, 1);
  vh::WaitForScaleSeconds zero(0.0f);
  // A zero length is over at the first poll, with no frame stepped since the wait was made.
  EXPECT_FALSE(zero.KeepWaiting());
  // With scale 0 the frames still step but add no scaled time, so 100 of them, 3.3 real-rate
  // seconds, take nothing off 0.1.
  engine::Time::SetTimeScale(0.0f);
  vh::WaitForScaleSeconds frozen(0.1f);
  for (int i = 0; i < 100; ++i) {
    game.Step(1.0 / 30.0);
    EXPECT_TRUE(frozen.KeepWaiting());
  }
}

TEST(WaitForProgressCallback, FailureKeepsTargetEmptyAndProgressAndLogsOnce) {
  vhtest::LogCapture log;
  // The explicit std::string matters: a bare literal put in a std::any is held as const char*, and
  // the any_cast in the handler below would throw.
  vh::WaitForProgressCallback<std::string> wait(std::string("token"));
  std::vector<std::string> order;
  wait.ProgressCallback()->OnError.Add([&](const vh::AsyncError&, const std::any& user) {
    order.push_back("caller sees " + std::any_cast<std::string>(user));
  });
  wait.ProgressCallback()->TouchProgress(0.4f);
  EXPECT_TRUE(wait.KeepWaiting());
  wait.ProgressCallback()->TouchError(vh::MakeAsyncError("disk gone"));
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_EQ(vh::ErrorMessage(wait.Error()), "disk gone");
  // A failure leaves the target default-constructed and the progress at the last reported value,
  // 0.4, rather than resetting it or jumping to 1.
  EXPECT_EQ(wait.Target(), "");
  EXPECT_FLOAT_EQ(wait.Progress(), 0.4f);
  EXPECT_EQ(log.Count("Failed to WaitForProgressCallback:disk gone"), 1);
  EXPECT_EQ(order, (std::vector<std::string>{"caller sees token"}));  // after the wait's own handler
}

TEST(WaitForProgressCallback, RecordOutlivingTheWaitIsSafe) {
  // Both outlive the block below, because the handler added there writes to seen by reference
  // after the wait has been destroyed.
  vh::ProgressCallbackPtr<int> record;
  std::vector<int> seen;
  {
    vh::WaitForProgressCallback<int> wait;
    record = wait.ProgressCallback();
    record->OnFinish.Add([&](const int& value, const std::any&) { seen.push_back(value); });
  }
  // The wait is gone: its own handler is no longer called (ASan sees any use of it), the caller's still is.
  record->TouchFinish(3);
  EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST(ProgressCallback, BeginGetsItsOwnArgumentTheOthersGetUserData) {
  vh::ProgressCallback<int> cb;
  cb.UserData = 7;
  std::vector<int> seen;
  cb.OnBegin.Add([&](const std::any& op) { seen.push_back(std::any_cast<int>(op)); });
  cb.OnProgress.Add([&](float, const std::any& u) { seen.push_back(std::any_cast<int>(u)); });
  cb.OnFinish.Add([&](const int& v, const std::any& u) { seen.push_back(v * 100 + std::any_cast<int>(u)); });
  cb.OnError.Add([&](const vh::AsyncError&, const std::any& u) { seen.push_back(-std::any_cast<int>(u)); });
  // Each handler leaves a distinct mark: begin records its argument 1, progress the user data 7,
  // finish 2 * 100 + 7 = 207 and error -7.
  cb.TouchBegin(1);
  cb.TouchProgress(0.5f);
  cb.TouchFinish(2);
  cb.TouchError(vh::MakeAsyncError("x"));
  EXPECT_EQ(seen, (std::vector<int>{1, 7, 207, -7}));
}

TEST(WaitForEnumOpt, FinishedRecordEndsAtOnceUntilCleared) {
  auto record = std::make_shared<vh::InvokeEnumOpt>();
  record->SetFinish(true);
  EXPECT_FALSE(vh::WaitForEnumOpt(record).KeepWaiting());
  EXPECT_TRUE(record->Successed());
  // Clear takes back both the finished and the success state, so the same record can be waited on
  // again.
  record->Clear();
  EXPECT_TRUE(vh::WaitForEnumOpt(record).KeepWaiting());
  EXPECT_FALSE(record->Successed());
}

TEST(WaitForCollection, QueriesPerElementFollowThePredicate) {
  struct Case {
    std::function<bool(const int&)> process;
    int expectedQueries;
  } cases[] = {{[](const int&) { return false; }, 6}, {[](const int&) { return true; }, 1}, {nullptr, 1}};
  for (auto& c : cases) {
    vh::WaitForCollection<int> wait({1, 2, 3, 4, 5}, c.process);
    // Starts at 1 to count the last poll, which answers false and so skips the loop body. A
    // predicate answering false ends the poll after one element: five polls still wait and the
    // sixth ends it. Answering true, or having no predicate, runs through all five elements in one
    // poll.
    int queries = 1;
    while (wait.KeepWaiting()) ++queries;
    EXPECT_EQ(queries, c.expectedQueries);
  }
}

}  // namespace
