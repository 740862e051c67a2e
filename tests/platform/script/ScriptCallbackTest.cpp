// Script functions as native callbacks and script coroutines as frame-stepped tasks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lua.hpp"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/script/LuaCallback.h"
#include "platform/script/LuaCoroutineTask.h"
#include "platform/script/LuaDomain.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

using engine::LuaDomain;

// Stands in for a window stack: a component with a close event of (window object, stack).
class FakeStack : public engine::Component {
 public:
  engine::Delegate<void(engine::GameObject*, FakeStack*)> WindowCloseEvent;
  int Id = 7;
};

// Returns the number of values pushed. When argument 1 does not resolve to a live FakeStack
// nothing is pushed, so the script gets no value.
int StackId(lua_State* L) {
  auto* stack = LuaDomain::To<FakeStack>(L, 1);
  if (!stack) return 0;
  lua_pushinteger(L, stack->Id);
  return 1;
}

// The null pair ends the list; Lua's registration functions read such tables up to it.
const luaL_Reg kStackMethods[] = {{"Id", StackId}, {nullptr, nullptr}};

// A wait the test ends by hand: it holds the coroutine until done is set, which makes the resuming
// frame predictable.
class FlagWait : public engine::WaitObject {
 public:
  bool done = false;
  bool KeepWaiting() override { return !done; }
};

class ScriptCallbackTest : public ::testing::Test {
 protected:
  // The type is registered before a script or a handle exists, so a FakeStack passed to a script
  // has its Id method.
  ScriptCallbackTest() {
    domain.RegisterObjectType<FakeStack>("FakeStack", LuaDomain::kHandleTypeComponent, kStackMethods);
  }
  // A failed ASSERT leaves only this function, so the test body would still go on after a module
  // that did not load.
  void Load(const std::string& source) {
    engine::LuaFailure failure;
    ASSERT_TRUE(domain.LoadModule(source, "=test", &failure)) << failure.message;
  }
  // Ref leaves the value on the stack, hence the pop. The returned function owns a registry slot,
  // which counts in liveRefCount until its last copy is gone.
  engine::ScriptFunction Global(const char* name) {
    lua_getglobal(domain.state(), name);
    engine::ScriptFunction function{domain.Ref(domain.state(), -1)};
    lua_pop(domain.state(), 1);
    return function;
  }
  // luaL_tolstring pushes an extra string but the nil branch does not, so the stack is cleared as
  // a whole instead of popping a fixed count. Callers must not keep values of their own on it.
  std::string GlobalText(const char* name) {
    lua_getglobal(domain.state(), name);
    std::string text = lua_isnil(domain.state(), -1) ? "nil" : luaL_tolstring(domain.state(), -1, nullptr);
    lua_settop(domain.state(), 0);
    return text;
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  LuaDomain domain;
};

TEST_F(ScriptCallbackTest, CloseEventReachesTheScriptWithWindowAndStack) {
  // A callback with arguments needs its shape registered first, with the same argument types that
  // MakeLuaCallback is given.
  domain.RegisterCallbackShape(engine::CallbackShape<engine::GameObject*, FakeStack*>());
  Load("function OnClose(window, stack) Seen = window:name() .. '@' .. stack:Id() end");
  auto* stack = engine::GameObject::Create("Stack")->AddComponent<FakeStack>();
  engine::GameObject* window = engine::GameObject::Create("ShopWindow");
  // Taken before Global makes its reference, so the final comparison covers the slot that the
  // callback holds.
  const std::size_t refsBefore = domain.liveRefCount();

  auto callback = engine::MakeLuaCallback<engine::GameObject*, FakeStack*>(Global("OnClose"));
  ASSERT_TRUE(callback);
  stack->WindowCloseEvent.Add(callback);
  stack->WindowCloseEvent.Invoke(window, stack);
  EXPECT_EQ(GlobalText("Seen"), "ShopWindow@7");

  // Dropped by the native side: the function's registry slot goes too.
  stack->WindowCloseEvent.Remove(callback);
  // The delegate and this variable each hold the callback, so both have to let go before the slot
  // is released.
  callback = {};
  EXPECT_EQ(domain.liveRefCount(), refsBefore);
}

// The int shape is not registered here, so the result is an empty callback and a log line. The
// shape without arguments works without the test registering it.
TEST_F(ScriptCallbackTest, UnregisteredShapeGivesNoCallbackAndFailuresStayInside) {
  Load("function Broken() error('in callback') end");
  auto refused = engine::MakeLuaCallback<int>(Global("Broken"));
  EXPECT_FALSE(refused);
  EXPECT_TRUE(log.Contains("no callback shape registered for: "));

  auto plain = engine::MakeLuaCallback<>(Global("Broken"));
  ASSERT_TRUE(plain);
  // The script error must not leave this call; it shows up only as one failure report in the log.
  plain();
  EXPECT_EQ(log.Count("Local Variables:"), 1);
}

// Steps follows the coroutine: 1 on starting, 2 when the wait ends, then one more for each frame,
// since a bare yield waits for the next one.
TEST_F(ScriptCallbackTest, CoroutineWaitsOnAWaitObjectAndEndsWithItsOwner) {
  Load("Steps = 0\n"
       "function Begin(owner, wait)\n"
       "  engine.StartCoroutine(owner, function(w)\n"
       "    Steps = 1\n"
       "    coroutine.yield(w)\n"
       "    Steps = 2\n"
       "    while true do coroutine.yield(); Steps = Steps + 1 end\n"
       "  end, wait)\n"
       "end");
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  auto wait = std::make_shared<FlagWait>();
  lua_State* L = domain.state();
  lua_getglobal(L, "Begin");
  domain.PushAny(L, owner);
  domain.PushAny(L, std::shared_ptr<engine::WaitObject>(wait));
  ASSERT_TRUE(domain.Call(2, 0, nullptr));
  EXPECT_EQ(GlobalText("Steps"), "1");  // ran at once to its first wait

  // Three frames with the flag down must not resume the coroutine. Once it is up, a single step is
  // enough.
  game.StepFrames(3);
  EXPECT_EQ(GlobalText("Steps"), "1");
  wait->done = true;
  game.Step();
  EXPECT_EQ(GlobalText("Steps"), "2");
  game.Step();
  EXPECT_EQ(GlobalText("Steps"), "3");

  engine::Destroy(owner);
  game.StepFrames(3);
  // Read some frames after Destroy, so the test does not depend on the exact frame in which the
  // coroutine stops, only on it having stopped by then.
  const std::string afterOwner = GlobalText("Steps");
  game.StepFrames(3);
  EXPECT_EQ(GlobalText("Steps"), afterOwner);
  // The script side's share of the wait is freed only when Lua collects it, so a full collection
  // is forced before the owners are counted.
  lua_gc(L, LUA_GCCOLLECT);
  EXPECT_EQ(wait.use_count(), 1);  // the coroutine and its wait were let go
}

// The function yields before it fails, so Begin itself succeeds and the error arises in a later
// frame step. The remaining frames show that a failed coroutine is not resumed and reported again.
TEST_F(ScriptCallbackTest, FailingCoroutineIsReportedOnce) {
  Load("function Begin(owner) engine.StartCoroutine(owner, function() coroutine.yield(); local x = nil; x() end) end");
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  lua_getglobal(domain.state(), "Begin");
  domain.PushAny(domain.state(), owner);
  ASSERT_TRUE(domain.Call(1, 0, nullptr));
  game.StepFrames(3);
  EXPECT_EQ(log.Count(engine::LuaCoroutineTask::kReportHeader), 1);
  EXPECT_EQ(log.Count("Local Variables:\nx = nil"), 1) << log.Messages().back();
}

// The loop starts only after the first yield, so it runs inside a frame step and not inside Begin.
// Both steps have to return, with a single abort in the log.
TEST_F(ScriptCallbackTest, RunawayCoroutineIsAbortedWithoutHangingTheFrame) {
  domain.SetInstructionBudget(100'000);
  Load("function Begin(owner) engine.StartCoroutine(owner, function() coroutine.yield(); while true do end end) end");
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  lua_getglobal(domain.state(), "Begin");
  domain.PushAny(domain.state(), owner);
  ASSERT_TRUE(domain.Call(1, 0, nullptr));
  game.StepFrames(2);
  EXPECT_EQ(log.Count("script aborted: it ran past its instruction budget"), 1);
}

}  // namespace
