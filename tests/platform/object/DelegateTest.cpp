/*
 * Checks Delegate, a list of Callbacks run in the order they were added. The tests settle when two
 * callbacks count as equal, which entry a removal takes, what a running call sees when handlers
 * change, clear or destroy the list, and what happens to targets that no longer exist. Handlers
 * write into a log or counter, so the order and number of calls can be compared exactly.
 */
#include "platform/object/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/TestGame.h"

namespace {

struct Counter {
  std::vector<std::string>* log;
  std::string name;
  void Hit(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(Delegate, MemberIdentityAndRemovalOfTheLastOccurrence) {
  std::vector<std::string> log;
  // Both objects are bound with the same method, so a removal has to tell them apart by the object
  // too.
  Counter a{&log, "a"}, b{&log, "b"};
  engine::Delegate<void(int)> d;
  d += engine::Callback<void(int)>::Bind(&a, &Counter::Hit);
  d += engine::Callback<void(int)>::Bind(&b, &Counter::Hit);
  d += engine::Callback<void(int)>::Bind(&a, &Counter::Hit);
  // A freshly bound callback is enough for the removal: member callbacks are equal by object and
  // method, not by being the same Callback.
  d -= engine::Callback<void(int)>::Bind(&a, &Counter::Hit);  // the last a goes, the first stays
  d(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
  d -= engine::Callback<void(int)>::Bind(&b, &Counter::Hit);
  d -= engine::Callback<void(int)>::Bind(&b, &Counter::Hit);  // absent: ignored
  EXPECT_EQ(d.size(), 1u);
}

TEST(Delegate, FunctionObjectsAreEqualOnlyToTheirCopies) {
  int calls = 0;
  engine::Callback<void()> one([&] { ++calls; });
  engine::Callback<void()> same = one;
  // The body is the same as in one, but function objects cannot be compared by what they do, so
  // only a copy shares the identity.
  engine::Callback<void()> other([&] { ++calls; });
  EXPECT_EQ(one, same);
  EXPECT_FALSE(one == other);
  engine::Delegate<void()> d;
  d += one;
  d -= other;
  d();
  EXPECT_EQ(calls, 1);
  d -= same;
  EXPECT_TRUE(d.empty());
}

TEST(Delegate, ACallRunsTheListAsItStoodWhenItBegan) {
  std::vector<int> log;
  engine::Delegate<void()> d;
  engine::Callback<void()> second([&] { log.push_back(2); });
  engine::Callback<void()> late([&] { log.push_back(3); });
  d += engine::Callback<void()>([&] {
    log.push_back(1);
    d -= second;  // still runs in this call
    d += late;    // runs from the next call
  });
  d += second;
  d();
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  log.clear();
  d();
  // This call runs the first handler again, which adds late a second time. That entry counts only
  // from the call after, so there is a single 3.
  EXPECT_EQ(log, (std::vector<int>{1, 3}));
}

TEST(Delegate, ReturnsTheLastResultAndSkipsDestroyedTargets) {
  vhtest::TestGame game;
  struct Answer : engine::Component {
    int value = 0;
    int Get() { return value; }
  };
  auto* go = engine::GameObject::Create("a");
  auto* first = go->AddComponent<Answer>();
  first->value = 7;
  engine::Delegate<int()> d;
  d += engine::Callback<int()>([] { return 1; });
  d += engine::Callback<int()>::Bind(first, &Answer::Get);
  EXPECT_EQ(d(), 7);
  game.world().DestroyImmediate(go);
  // The live handler before it returns 1, yet the result is 0: the dead entry still stands as the
  // last one and gives the default value.
  EXPECT_EQ(d(), 0);  // the dead member is not called
}

TEST(Delegate, ManyAddsAndRemovesKeepOrderAndTheLastOccurrenceRule) {
  std::vector<int> log;
  engine::Delegate<void()> d;
  std::vector<engine::Callback<void()>> handlers;
  for (int i = 0; i < 300; ++i) handlers.emplace_back([&log, i] { log.push_back(i); });
  for (const auto& h : handlers) d += h;
  d += handlers[5];                                   // a second occurrence at the end
  for (int i = 0; i < 300; i += 2) d -= handlers[i];  // most of the list dies: it is compacted
  d -= handlers[5];                                   // takes the later one
  // 300 entries and the extra one make 301; the 150 even ones and then one occurrence of 5 go,
  // which leaves 150. Had the first 5 been taken, it would run at the end and the log would differ
  // from odd.
  EXPECT_EQ(d.size(), 150u);
  d();
  std::vector<int> odd;
  for (int i = 1; i < 300; i += 2) odd.push_back(i);
  EXPECT_EQ(log, odd);
  EXPECT_TRUE(d.Contains(handlers[5]));
  EXPECT_FALSE(d.Contains(handlers[4]));
}

TEST(Delegate, HandlersChangingTheListDuringACallSeeTheirOwnGeneration) {
  std::vector<std::string> log;
  engine::Delegate<void()> d;
  // Keeps copies of the added handlers, since taking them out again needs an equal callback.
  std::vector<engine::Callback<void()>> added;
  engine::Callback<void()> victim([&] { log.push_back("victim"); });
  engine::Callback<void()> nested([&] { log.push_back("nested"); });
  // Lets only the outermost run change the list; when the nested call comes back to this handler
  // it returns at once, so there is no endless recursion.
  bool first = true;
  d += engine::Callback<void()>([&] {
    log.push_back("first");
    if (!first) return;
    first = false;
    for (int i = 0; i < 100; ++i) {  // enough to move a vector's storage under the running entry
      added.emplace_back([&log] { log.push_back("added"); });
      d += added.back();
    }
    d -= victim;  // still runs in this call
    d();          // a nested call sees the list as it is now
    log.push_back("back");
    for (const auto& a : added) d -= a;  // nothing is compacted while a call runs
  });
  d += victim;
  d += nested;
  d();
  // The outer call began with three entries. Its first handler starts the nested call, which logs
  // first, nested and 100 times added, without the removed victim. After "back" the outer call
  // finishes its own old list, victim and nested, and runs none of the added ones.
  std::vector<std::string> expected{"first", "first", "nested"};
  expected.insert(expected.end(), 100, "added");
  expected.insert(expected.end(), {"back", "victim", "nested"});
  EXPECT_EQ(log, expected);
  log.clear();
  d();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "nested"}));
  EXPECT_EQ(d.size(), 2u);
}

TEST(Delegate, AHandlerMayClearOrDestroyItsDelegate) {
  std::vector<int> log;
  auto owned = std::make_unique<engine::Delegate<void()>>();
  *owned += engine::Callback<void()>([&] {
    log.push_back(1);
    // Destroys the delegate from within its own call. The entries have to live until that call
    // ends, since the second handler is still due and logs 2.
    owned.reset();
  });
  *owned += engine::Callback<void()>([&] { log.push_back(2); });
  (*owned)();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));

  log.clear();
  engine::Delegate<void()> d;
  d += engine::Callback<void()>([&] {
    log.push_back(1);
    d.Clear();
    // Added after the clear but during the call, so it waits for the next one. The first call logs
    // 1 and 2, and the second finds only this handler and logs 3.
    d += engine::Callback<void()>([&] { log.push_back(3); });
  });
  d += engine::Callback<void()>([&] { log.push_back(2); });
  d();
  d();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(Delegate, CopiesAreIndependent) {
  int calls = 0;
  engine::Callback<void()> h([&] { ++calls; });
  engine::Delegate<void()> a;
  a += h;
  engine::Delegate<void()> b = a;
  b += h;
  // Empties a alone: b was copied with one entry and got a second, so it still makes two calls.
  // After the move the same two entries run again, which gives 4.
  a -= h;
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.size(), 2u);
  b();
  EXPECT_EQ(calls, 2);
  engine::Delegate<void()> moved = std::move(b);
  moved();
  EXPECT_EQ(calls, 4);
}

}  // namespace
