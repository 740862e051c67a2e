// The conversions from script functions to the native callback types, and a script function
// run by game code as a frame-stepped task.
#include <gtest/gtest.h>

#include "core/script/ScriptPreCode.h"
#include "lua.hpp"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/script/LuaDomain.h"
#include "tests/ui/script/ScriptFixture.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

namespace {

class ScriptPreCodeTest : public ScriptFixture {
 protected:
  // Loads the script functions under test into the running environment. They report by writing the
  // global Heard, which the tests read back, so one string shows both that a function ran and
  // which arguments reached it.
  ScriptPreCodeTest() {
    StartScripts();
    engine::LuaFailure failure;
    EXPECT_TRUE(scripts().Environment()->LoadModule(
        "Heard = ''\n"
        "function OnAdvertisingId(id, tracking, err) Heard = id .. ',' .. tostring(tracking) .. ',' .. err end\n"
        "function OnLog(message, stack, kind) if message == 'watched line' then Heard = message .. ':' .. kind end end\n"
        "function OnLowMemory() Heard = 'low memory' end\n"
        "function OnStack(stack) Heard = 'stack ' .. stack:Id() end\n"
        "function OnWindow(window, stack) Heard = window:name() .. '@' .. stack:Id() end\n"
        "function Walk() Heard = 'walking'; coroutine.yield(Wait.Frames(2)); Heard = 'arrived' end",
        "=precode", &failure))
        << failure.message;
  }
  // Ref takes the value by its stack index and the pop then removes it, so the Lua stack is as
  // high after the call as before.
  engine::ScriptFunction Function(const char* name) {
    lua_State* L = scripts().Environment()->state();
    lua_getglobal(L, name);
    engine::ScriptFunction function{scripts().Environment()->Ref(L, -1)};
    lua_pop(L, 1);
    return function;
  }
  std::string Heard() { return AsText(Global("Heard")); }
};

TEST_F(ScriptPreCodeTest, ScriptFunctionsBecomeTheNativeCallbacks) {
  // The empty error text still gets its separator, hence the trailing comma in the expected
  // string.
  vh::ScriptPreCode::ToAdvertisingIdentifierCallback(Function("OnAdvertisingId"))("ad-1", true, "");
  EXPECT_EQ(Heard(), "ad-1,true,");

  vh::ScriptPreCode::ToLowMemoryCallback(Function("OnLowMemory"))();
  EXPECT_EQ(Heard(), "low memory");

  // OnLog reacts to the watched line alone, so other log output can't overwrite Heard. The
  // listener is removed by its id straight after the warning, before the next callback is tried.
  const int id = engine::Debug::AddLogReceived(vh::ScriptPreCode::ToLogMessageCallback(Function("OnLog")));
  engine::Debug::LogWarning("watched line");
  engine::Debug::RemoveLogReceived(id);
  // The log type reaches the script as a plain number, so the expected text is built from the
  // enum's integer value.
  EXPECT_EQ(Heard(), "watched line:" + std::to_string(static_cast<int>(engine::LogType::Warning)));

  active->PrimitiveWindowCloseEvent.Add(vh::ScriptPreCode::ToWindowStackHandler(Function("OnStack")));
  active->PrimitiveWindowCloseEvent.Invoke(active);
  EXPECT_EQ(Heard(), "stack " + std::to_string(active->Id()));

  engine::GameObject* window = engine::GameObject::Create("Window");
  vh::ScriptPreCode::ToWindowHandler(Function("OnWindow"))(window, active);
  EXPECT_EQ(Heard(), "Window@" + std::to_string(active->Id()));
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
}

TEST_F(ScriptPreCodeTest, GameCodeRunsAScriptFunctionAsATask) {
  engine::GameObject* host = engine::GameObject::Create("Host");
  // The task runs up to its first yield inside StartCoroutine, which is why Heard is already set
  // before a frame has been stepped.
  engine::StartCoroutine(host->transform(), vh::ScriptPreCode::ToTask(Function("Walk")));
  EXPECT_EQ(Heard(), "walking");
  // Wait.Frames(2) outlasts a single step; after two more the function has resumed behind its
  // yield.
  game.Step();
  EXPECT_EQ(Heard(), "walking");
  game.StepFrames(2);
  EXPECT_EQ(Heard(), "arrived");
}

}  // namespace

}  // namespace vhtest
