/*
 * Exercises a hub that passes game events on to its followers. Tests raise an event by calling its
 * method on the hub and read the shared `calls` list, which shows who was told, in which order and
 * with what arguments. The hub co-owns followers given by shared pointer, only watches components,
 * and turns away other plain pointers. A follower's exception is not swallowed but reaches the
 * raiser.
 */
#include "core/events/GameFollow.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/FollowBase.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vh {
namespace {

// Writes "<name>:<event>" for the events these tests raise.
class RecordingFollow : public FollowBase {
 public:
  // Holds the caller's list by reference, so several followers write into one list and their order
  // can be compared. The list must be alive whenever an event is raised.
  RecordingFollow(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}
  void OnFindGhost(std::string_view ghostId) override {
    mLog.push_back(mName + ":ghost " + std::string(ghostId));
    // Called after the entry is written, so a hook that throws or changes the hub still leaves
    // proof that this follower was reached.
    if (onGhost) onGhost();
  }
  void OnGoldChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) override {
    // Enums are written as numbers: HomeTree and Dec show up as 23 and 2 in the expected texts.
    mLog.push_back(mName + ":gold " + std::string(scenename) + " " + std::to_string(static_cast<int>(place)) + " " +
                   std::to_string(static_cast<int>(type)) + " " + std::to_string(count));
  }
  std::function<void()> onGhost;

 private:
  std::string mName;
  std::vector<std::string>& mLog;
};

// Both a component and a follower, so its life is tied to its game object and not to a shared
// pointer.
class FollowComponent final : public engine::Component, public FollowBase {
 public:
  void OnLevelUp(std::uint32_t level) override { levels.push_back(level); }
  std::vector<std::uint32_t> levels;
};

class GameFollowTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingFollow> Make(std::string name) { return std::make_shared<RecordingFollow>(std::move(name), calls); }

  vhtest::TestGame game;
  // Has to follow `game`, because the object is created in a world that must already exist.
  GameFollow* hub = engine::GameObject::Create("Start")->AddComponent<GameFollow>();
  std::vector<std::string> calls;
};

TEST_F(GameFollowTest, IsTheSingletonAndStartsWithAnEmptyUserDataObject) {
  EXPECT_EQ(GameFollow::GetSingleton(), hub);
  EXPECT_TRUE(hub->UserData().is_object());
  // Writes through what UserData() returns. The read below uses the literal key, so it checks both
  // that the write lasts and the constant's text.
  hub->UserData()[GameFollow::UserData_ScenePlayTime] = 12;
  EXPECT_EQ(hub->UserData()["UserData_ScenePlayTime"], 12);
}

TEST_F(GameFollowTest, EveryEventReachesFollowersInRegistrationOrderWithArgumentsUnchanged) {
  auto a = Make("A"), b = Make("B"), c = Make("C");
  hub->RegisterFollow(a);
  hub->RegisterFollow(b);
  hub->RegisterFollow(c);
  // 4294967295 does not fit a signed 32-bit int or a float exactly, so a narrower step on the way
  // would change the printed number.
  const std::uint32_t big = std::numeric_limits<std::uint32_t>::max();
  hub->OnGoldChange("park", ResChangeLocation::HomeTree, OperatorType::Dec, big);
  hub->OnFindGhost("30");
  EXPECT_EQ(calls, (std::vector<std::string>{"A:gold park 23 2 4294967295", "B:gold park 23 2 4294967295",
                                             "C:gold park 23 2 4294967295", "A:ghost 30", "B:ghost 30", "C:ghost 30"}));
}

TEST_F(GameFollowTest, DuplicateRegistrationIsToldTwiceAndUnregisterTakesTheFirst) {
  auto a = Make("A"), b = Make("B");
  hub->RegisterFollow(a);
  hub->RegisterFollow(b);
  hub->RegisterFollow(a);
  hub->OnFindGhost("1");
  EXPECT_EQ(calls, (std::vector<std::string>{"A:ghost 1", "B:ghost 1", "A:ghost 1"}));
  calls.clear();
  // From A, B, A the first A goes and B, A is left; the event hub's rule of taking the last would
  // leave A, B.
  hub->UnregisterFollow(a.get());
  hub->UnregisterFollow(Make("never").get());  // absent: nothing changes
  hub->OnFindGhost("2");
  EXPECT_EQ(calls, (std::vector<std::string>{"B:ghost 2", "A:ghost 2"}));
}

TEST_F(GameFollowTest, ThrowingFollowerStopsTheWalkAndReachesTheRaiser) {
  auto a = Make("A"), b = Make("B"), c = Make("C");
  b->onGhost = [] { throw std::runtime_error("b failed"); };
  hub->RegisterFollow(a);
  hub->RegisterFollow(b);
  hub->RegisterFollow(c);
  // B is in the list because it records before its hook throws; C is never reached.
  EXPECT_THROW(hub->OnFindGhost("7"), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"A:ghost 7", "B:ghost 7"}));
}

TEST_F(GameFollowTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  auto a = Make("A"), b = Make("B"), c = Make("C"), d = Make("D");
  // Changes the registrations while the hub is telling event 1, so B still hears it and D does
  // not. The hook clears itself so that event 2 does not register D again, and that must stay its
  // last step, since it discards the closure being run.
  a->onGhost = [&] {
    hub->UnregisterFollow(b.get());
    hub->RegisterFollow(d);
    a->onGhost = nullptr;
  };
  hub->RegisterFollow(a);
  hub->RegisterFollow(b);
  hub->RegisterFollow(c);
  hub->OnFindGhost("1");
  EXPECT_EQ(calls, (std::vector<std::string>{"A:ghost 1", "B:ghost 1", "C:ghost 1"}));
  calls.clear();
  hub->OnFindGhost("2");
  EXPECT_EQ(calls, (std::vector<std::string>{"A:ghost 2", "C:ghost 2", "D:ghost 2"}));
}

TEST_F(GameFollowTest, HubKeepsAPlainFollowerAliveUntilUnregistered) {
  auto a = Make("A");
  std::weak_ptr<RecordingFollow> watch = a;
  // Moving `a` in leaves the hub as the sole owner, so `watch` reports on the hub's hold alone.
  hub->RegisterFollow(std::move(a));
  EXPECT_FALSE(watch.expired());
  hub->OnFindGhost("1");
  // lock() makes a second owner that lasts to the end of this statement; the follower dies there,
  // before the next line looks.
  hub->UnregisterFollow(watch.lock().get());
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(calls, (std::vector<std::string>{"A:ghost 1"}));
}

TEST_F(GameFollowTest, ComponentFollowerIsHeldWeaklyAndSkippedOnceDestroyed) {
  auto* object = engine::GameObject::Create("Ghosts");
  auto* follower = object->AddComponent<FollowComponent>();
  hub->RegisterFollow(follower);
  hub->OnLevelUp(5);
  EXPECT_EQ(follower->levels, (std::vector<std::uint32_t>{5}));
  // The follower goes while still registered. The next raise must skip it, as a call through the
  // old pointer would reach a dead object.
  engine::DestroyImmediate(object);
  EXPECT_NO_THROW(hub->OnLevelUp(6));
}

TEST_F(GameFollowTest, PlainObjectByPointerIsRefusedWithAnError) {
  vhtest::LogCapture log;
  RecordingFollow plain("P", calls);
  // With a bare pointer the hub could neither keep the object alive nor notice its end, so it logs
  // one error and registers nothing.
  hub->RegisterFollow(static_cast<IFollow*>(&plain));
  hub->OnFindGhost("1");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
}

TEST(FollowBaseTest, SubclassReactsOnlyToWhatItOverrides) {
  struct OpeningOnly : FollowBase {
    int openings = 0;
    void OnOpeningWindow() override { ++openings; }
  };
  auto follower = std::make_shared<OpeningOnly>();
  vhtest::TestGame game;
  auto* hub = engine::GameObject::Create("Start")->AddComponent<GameFollow>();
  hub->RegisterFollow(follower);
  // None of these events is overridden, so FollowBase's own versions take them, null arguments
  // included, and the count must stay 0.
  hub->OnGameStart();
  hub->OnSceneEnter(nullptr);
  hub->OnWatchAd(FollowWatchAdType::InfiniteAdTicket, nullptr);
  hub->OnSpecifyCheckName("OnLuckSpin");
  hub->OnSpecifyCheckName("OnLuckSpin", 3);
  hub->OnHomeBolckUnlock(nullptr);
  EXPECT_EQ(follower->openings, 0);
  hub->OnOpeningWindow();
  EXPECT_EQ(follower->openings, 1);
}

}  // namespace
}  // namespace vh
