/*
 * Checks a hub that keeps handlers under string names and calls them, in registration order,
 * before ExecuteEvent returns. Recorders append their name to `calls`, and comparing the whole
 * list shows order, repeats and omissions together. The log capture shows which failures are
 * reported instead of thrown. The last test stands apart and fixes the texts of the event name
 * constants.
 */
#include "core/events/EventHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "tests/support/LogCapture.h"

namespace vh {
namespace {

using Handler = EventCallback::OnEventResponseHandler;

class EventHandlerTest : public ::testing::Test {
 protected:
  // `name` is captured by value because the parameter is gone when the handler runs. A test that
  // later removes its recorder keeps the returned Handler and passes that same one to both calls.
  Handler Recorder(std::string name) {
    return Handler([this, name](const std::any&) { calls.push_back(name); });
  }
  vhtest::LogCapture log;
  EventHandler hub;
  std::vector<std::string> calls;
};

TEST_F(EventHandlerTest, HandlersRunInOrderWithThePayload) {
  int seen = 0;
  hub.RegisterJsonEvent("E", Recorder("A"));
  // any_cast needs the exact stored type: 42 is stored as int, while a long would make the cast
  // throw.
  hub.RegisterJsonEvent("E", Handler([&](const std::any& data) { seen = std::any_cast<int>(data); }));
  hub.RegisterJsonEvent("E", Recorder("C"));
  hub.ExecuteEvent("E", 42);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(seen, 42);
}

TEST_F(EventHandlerTest, UnknownOrOtherCaseNameReachesNobodyAndLogsNothing) {
  hub.RegisterJsonEvent("EventName_SceneStart", Recorder("A"));
  // Names are matched letter for letter, so the lower-case form finds no entry although the
  // handler is registered.
  hub.ExecuteEvent("eventname_scenestart");
  hub.ExecuteEvent("Never");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(EventHandlerTest, DuplicateAddRunsTwiceAndOneRemoveLeavesOne) {
  Handler a = Recorder("A");
  hub.RegisterJsonEvent("E", a);
  hub.RegisterJsonEvent("E", Recorder("B"));
  hub.RegisterJsonEvent("E", a);
  hub.ExecuteEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));
  calls.clear();
  // From A, B, A this leaves A, B; taking the first occurrence would leave B, A.
  hub.UnregisterJsonEvent("E", a);  // the last occurrence goes
  hub.ExecuteEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventHandlerTest, UnregisteringUnknownNameWarnsAndAbsentHandlerIsSilent) {
  // The two misses differ: a name without an entry gives a warning, while a known name whose list
  // lacks the handler gives none.
  hub.UnregisterJsonEvent("Nope", Recorder("A"));
  EXPECT_EQ(log.Count("Failed to Unregister Event:Nope"), 1);
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1);
  // Drops the warning from the first half, so the empty check below speaks only for the second
  // removal.
  log.Clear();
  hub.RegisterJsonEvent("E", Recorder("A"));
  hub.UnregisterJsonEvent("E", Recorder("B"));
  EXPECT_TRUE(log.lines().empty());
  hub.ExecuteEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventHandlerTest, HandlerBoundToAMemberIsRemovedByObjectAndOperation) {
  struct Listener {
    int count = 0;
    void OnEvent(const std::any&) { ++count; }
  } listener;
  hub.RegisterJsonEvent("E", Handler::Bind(&listener, &Listener::OnEvent));
  hub.ExecuteEvent("E");
  // This Bind makes a new Handler, so removal works only if handlers compare equal by object and
  // member function. The second raise then finds nothing and the count stays at 1.
  hub.UnregisterJsonEvent("E", Handler::Bind(&listener, &Listener::OnEvent));
  hub.ExecuteEvent("E");
  EXPECT_EQ(listener.count, 1);
}

TEST_F(EventHandlerTest, ChangesDuringACallTakeEffectFromTheNextCall) {
  Handler c = Recorder("C");
  Handler late = Recorder("late");
  hub.RegisterJsonEvent("E", Recorder("A"));
  // B edits the list in the middle of a raise, and the walk must go on over the handlers as they
  // stood when it began. The second raise runs B again: c is already absent, and `late` is added
  // once more but would run twice only from a third raise.
  hub.RegisterJsonEvent("E", Handler([&](const std::any&) {
    calls.push_back("B");
    hub.UnregisterJsonEvent("E", c);
    hub.RegisterJsonEvent("E", late);
  }));
  hub.RegisterJsonEvent("E", c);

  hub.ExecuteEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));  // C removed, still runs this call
  calls.clear();
  hub.ExecuteEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "late"}));
}

TEST_F(EventHandlerTest, ThrowingHandlerIsLoggedSkipsTheRestAndNextRaiseRunsAll) {
  bool fail = true;
  hub.RegisterJsonEvent("EventName_ActorBeFound", Recorder("A"));
  // `fail` is captured by reference, so the same registered handler throws in the first raise and
  // passes in the second without being registered again.
  hub.RegisterJsonEvent("EventName_ActorBeFound", Handler([&](const std::any&) {
    calls.push_back("B");
    if (fail) throw std::runtime_error("boom");
  }));
  hub.RegisterJsonEvent("EventName_ActorBeFound", Recorder("C"));

  // The exception ends this raise before C and goes no further than the hub, so the raiser can't
  // tell from the call that a handler failed.
  EXPECT_NO_THROW(hub.ExecuteEvent("EventName_ActorBeFound"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].type, engine::LogType::Error);
  // The message is the exception's text, two spaces, "msg:" with the event name, and a newline;
  // the comparison is exact, so the spacing counts.
  EXPECT_EQ(log.lines()[0].message, "boom  msg:EventName_ActorBeFound\n");

  fail = false;
  calls.clear();
  hub.ExecuteEvent("EventName_ActorBeFound");
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EventHandlerTest, NestedRaiseRunsToCompletionBeforeTheOuterGoesOn) {
  hub.RegisterJsonEvent("Outer", Recorder("o1"));
  // The inner raise is an ordinary nested call on the same hub, so both Inner handlers finish
  // before control comes back and o2 runs.
  hub.RegisterJsonEvent("Outer", Handler([&](const std::any&) { hub.ExecuteEvent("Inner"); }));
  hub.RegisterJsonEvent("Outer", Recorder("o2"));
  hub.RegisterJsonEvent("Inner", Recorder("i1"));
  hub.RegisterJsonEvent("Inner", Recorder("i2"));
  hub.ExecuteEvent("Outer");
  EXPECT_EQ(calls, (std::vector<std::string>{"o1", "i1", "i2", "o2"}));
}

TEST_F(EventHandlerTest, NestedThrowIsCaughtByTheInnerRaise) {
  hub.RegisterJsonEvent("Outer", Handler([&](const std::any&) { hub.ExecuteEvent("Inner"); }));
  hub.RegisterJsonEvent("Outer", Recorder("after"));
  hub.RegisterJsonEvent("Inner", Handler([](const std::any&) { throw std::logic_error("inner"); }));
  hub.ExecuteEvent("Outer");
  EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
  // The log names Inner, not Outer: the inner raise caught the exception, the outer handler
  // returned normally, and "after" ran.
  EXPECT_EQ(log.Count("inner  msg:Inner"), 1);
}

// Pairs a constant's value with its identifier, which #n turns into text, so the two can be
// compared without typing the name twice.
#define VH_NAME_CASE(n) std::pair<const char*, const char*>{GlobalEventName::n, #n}
TEST(GlobalEventNameTest, SceneEventNamesEqualTheirNamesAndKeysKeepTheirTexts) {
  const std::pair<const char*, const char*> names[] = {
      VH_NAME_CASE(EventName_SameActorAllBeFound), VH_NAME_CASE(EventName_ActorAllBeFoundNew),
      VH_NAME_CASE(EventName_ActorBeFound), VH_NAME_CASE(EventName_SceneInitial), VH_NAME_CASE(EventName_SceneStart),
      VH_NAME_CASE(EventName_PostEndInterlude), VH_NAME_CASE(EventName_TVButtonClick),
      VH_NAME_CASE(EventName_HintFindoutInitial), VH_NAME_CASE(EventName_HintFindoutClick),
      VH_NAME_CASE(EventName_PostBeginInterlude), VH_NAME_CASE(EventName_CancelAllSelected),
      VH_NAME_CASE(EventName_RequestCreateSceneUI), VH_NAME_CASE(EventName_CreateSceneUI),
      VH_NAME_CASE(EventName_SceneGroundClick), VH_NAME_CASE(EventName_DoSwitchDayNight),
      VH_NAME_CASE(EventName_InitialDayNight), VH_NAME_CASE(EventName_TouchSwitchDayNight),
      VH_NAME_CASE(ActorEventName_FoundOut), VH_NAME_CASE(ActorEventName_FoundOutAndMissionCompleted),
      VH_NAME_CASE(ActorEventName_FoundOutAndAllCompleted), VH_NAME_CASE(ActorEventName_ActorPreClick),
      VH_NAME_CASE(ActorEventName_ActorClick), VH_NAME_CASE(ActorEventName_IconClick),
      VH_NAME_CASE(ActorEventName_DialogEnd)};
  // The loop checks only rows that are present; the count also fails when a row is lost. It must
  // be raised with each row added.
  EXPECT_EQ(std::size(names), 24u);
  for (const auto& [value, name] : names) EXPECT_STREQ(value, name);

  // These values differ from their identifiers, so the expected texts are spelled out. They must
  // stay the same to the letter, as a changed one would be a different key.
  const std::pair<const char*, const char*> keys[] = {
      {GlobalEventName::Key_LuckyTreaure, "Key_TreaureProgress"},
      {GlobalEventName::Key_PreGoldTreaureBox, "Key_GoldTreaureBox"},
      {GlobalEventName::Key_PreSilverTreaureBox, "Key_SliverTreaureBox"},
      {GlobalEventName::Key_CheckPerDaySign, "Key_CheckSameDay"},
      {GlobalEventName::Key_LuckySpin, "OnLuckSpin"},
      {GlobalEventName::Key_Rank, "OnRankList"},
      {GlobalEventName::Key_AutoCoin, "OnThreeRewardInAutoCoin"},
      {GlobalEventName::Key_Survial, "OnPassFiveChallenge"}};
  for (const auto& [value, text] : keys) EXPECT_STREQ(value, text);
}
#undef VH_NAME_CASE

}  // namespace
}  // namespace vh
