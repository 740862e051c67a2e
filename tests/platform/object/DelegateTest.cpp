#include "platform/object/Delegate.h"

#include <gtest/gtest.h>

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
  Counter a{&log, "a"}, b{&log, "b"};
  engine::Delegate<void(int)> d;
  d += engine::Callback<void(int)>::Bind(&a, &Counter::Hit);
  d += engine::Callback<void(int)>::Bind(&b, &Counter::Hit);
  d += engine::Callback<void(int)>::Bind(&a, &Counter::Hit);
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
  EXPECT_EQ(d(), 0);  // the dead member is not called
}

}  // namespace
