// The script domain: restricted environment, text-only modules, the run-time budget, failure
// reports, weak handles and registry references.
#include <gtest/gtest.h>

#include <string>

#include "lua.hpp"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/script/LuaDomain.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

using engine::LuaDomain;
using engine::LuaFailure;

// Each test gets a fresh domain, so globals, budgets and caps set by one test cannot reach the
// next.
class LuaDomainTest : public ::testing::Test {
 protected:
  // Runs source; the failure message, or empty on success.
  std::string Run(const std::string& source) {
    // An empty result means success, so a failure that carries no message is turned into "failed"
    // and cannot pass for one.
    LuaFailure failure;
    if (domain.LoadModule(source, "=test", &failure)) return {};
    return failure.message.empty() ? "failed" : failure.message;
  }
  // Calls global function name without arguments.
  bool CallGlobal(const char* name, LuaFailure* failure) {
    // Call takes the function off the stack and asks for no results, so the stack is as it was
    // before the lookup.
    lua_getglobal(domain.state(), name);
    return domain.Call(0, 0, failure);
  }
  // Follows Lua truth: a global that was never set is nil and reads as false, while a number such
  // as 0 would read as true. The pop keeps the stack level for the caller.
  bool GlobalIsTrue(const char* name) {
    lua_getglobal(domain.state(), name);
    const bool value = lua_toboolean(domain.state(), -1);
    lua_pop(domain.state(), 1);
    return value;
  }

  // Members are destroyed in reverse order, so the domain closes while the log capture and the
  // game still exist.
  vhtest::TestGame game;
  vhtest::LogCapture log;
  LuaDomain domain;
};

// The name is pasted into the script as an expression, so "string.dump" is checked as a field of a
// library that does stay available, while the others are plain globals. A missing one evaluates to
// nil and the assert passes.
TEST_F(LuaDomainTest, DangerousLibrariesAreUnreachable) {
  for (const char* name : {"os", "io", "load", "loadfile", "dofile", "debug", "package", "require", "string.dump"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Run(std::string("assert(") + name + " == nil)"), "");
  }
  // With os and io being nil, indexing them raises an error before any command or file function
  // could be called, so a failure message is expected.
  EXPECT_NE(Run("os.execute('touch /tmp/vh_script_escape')"), "");
  EXPECT_NE(Run("io.open('/etc/passwd')"), "");
  // collectgarbage is only partly open: a script can read the memory count but cannot stop the
  // collector, which would let garbage pile up.
  EXPECT_NE(Run("collectgarbage('stop')"), "");
  EXPECT_EQ(Run("assert(collectgarbage('count') > 0)"), "");
  EXPECT_EQ(Run("assert(string.format('%d', 3) == '3' and math.max(1, 2) == 2 and table.concat({'a'}) == 'a')"), "");
}

// The bytecode is made in a separate plain state, because the domain offers scripts no
// string.dump. luaL_loadstring only compiles the text, so Escaped is not set by preparing it.
TEST_F(LuaDomainTest, BinaryChunkIsRefused) {
  lua_State* other = luaL_newstate();
  ASSERT_EQ(luaL_loadstring(other, "Escaped = true"), LUA_OK);
  std::string binary;
  lua_dump(
      other,
      [](lua_State*, const void* data, size_t size, void* out) {
        // lua_dump may deliver the chunk in several pieces, so each is appended. Returning 0 tells
        // it to go on; anything else would stop the dump.
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        return 0;
      },
      &binary, 0);
  lua_close(other);

  // The message check shows the chunk was turned down for being binary, and the flag check shows
  // that it did not run either.
  EXPECT_NE(Run(binary).find("binary chunk"), std::string::npos);
  EXPECT_FALSE(GlobalIsTrue("Escaped"));
}

// The four functions loop forever in different ways: bare, under pcall, under xpcall with a
// handler, and in a new coroutine per round. A script that catches the abort must not gain time by
// it, so the host call has to fail with the same message in all four.
TEST_F(LuaDomainTest, RunawayCallsAreAbortedEvenWhenTheScriptCatches) {
  // A small budget keeps the endless loops short. It is set before the module loads, whose top
  // level only defines functions and stays well below it.
  domain.SetInstructionBudget(200'000);
  ASSERT_EQ(Run("function Spin() while true do end end\n"
                "function CatchAndSpin() while true do pcall(Spin) end end\n"
                "function XCatchAndSpin() while true do xpcall(Spin, function(e) return e end) end end\n"
                "function ResumeAndSpin() while true do coroutine.resume(coroutine.create(Spin)) end end\n"
                "function Quick() Done = true end"),
            "");
  for (const char* name : {"Spin", "CatchAndSpin", "XCatchAndSpin", "ResumeAndSpin"}) {
    SCOPED_TRACE(name);
    LuaFailure failure;
    EXPECT_FALSE(CallGlobal(name, &failure));
    EXPECT_NE(failure.message.find("script aborted: it ran past its instruction budget"), std::string::npos);
  }
  // A normal call right after four aborts has to succeed, which shows that an exhausted budget is
  // not carried over into the next call.
  LuaFailure failure;
  EXPECT_TRUE(CallGlobal("Quick", &failure)) << failure.message;
  EXPECT_TRUE(GlobalIsTrue("Done"));
}

// A module cannot take the process's memory: past the domain's cap the call fails, caught or
// not, with the cap named, and the domain keeps working.
TEST_F(LuaDomainTest, CallsThatAskForMoreThanTheMemoryCapAreAborted) {
  EXPECT_EQ(LuaDomain::kDefaultMemoryLimit, 64LL << 20);
  // The cap is lowered to 8 MiB, 8388608 bytes. BigString asks for 64 MiB in one request, eight
  // times that, while GrowTable gets there through many small tables.
  domain.SetMemoryLimit(8LL << 20);
  ASSERT_EQ(Run("function BigString() Kept = string.rep('x', 64 * 1024 * 1024) end\n"
                "function GrowTable() Kept = {} local i = 0 while true do i = i + 1; Kept[i] = {i} end end\n"
                "function CatchBigString() while true do pcall(BigString) end end\n"
                "function GrowInCoroutine() coroutine.resume(coroutine.create(GrowTable)) end\n"
                "function Quick() Kept = nil; collectgarbage('collect'); Done = true end"),
            "");
  for (const char* name : {"BigString", "GrowTable", "CatchBigString", "GrowInCoroutine"}) {
    SCOPED_TRACE(name);
    LuaFailure failure;
    EXPECT_FALSE(CallGlobal(name, &failure));
    EXPECT_EQ(failure.message, "script aborted: it asked for more memory than its domain may hold");
    // Holds after each abort, although Kept may still refer to what the script had built: the cap
    // bounds what the domain holds, not just the request that failed.
    EXPECT_LE(domain.memoryInUse(), 8LL << 20);
  }
  // Quick drops Kept and forces a collection, so usage has to fall under 1 MiB. This shows that
  // the memory of the aborted calls can be reclaimed and the domain is usable again.
  LuaFailure failure;
  EXPECT_TRUE(CallGlobal("Quick", &failure)) << failure.message;
  EXPECT_TRUE(GlobalIsTrue("Done"));
  EXPECT_LT(domain.memoryInUse(), 1LL << 20);
}

// The module makes a class with a method that fails on its second line and an instance of it, so
// the report has a self, an argument and a local to describe.
TEST_F(LuaDomainTest, FailureDescribesTheFailingFrame) {
  ASSERT_EQ(Run("local Thing = Class('Thing')\n"
                "function Thing:Explode(a) local b = a * 2; error('boom') end\n"
                "Item = setmetatable({}, Thing)"),
            "");
  // Builds a method call by hand. The stack goes from Item, to Item Explode, to Explode Item after
  // the insert, then Explode Item 3. Call(2, 0) thus passes Item as self and 3 as a, which makes b
  // 3 * 2 = 6.
  lua_getglobal(domain.state(), "Item");
  lua_getfield(domain.state(), -1, "Explode");
  lua_insert(domain.state(), -2);
  lua_pushinteger(domain.state(), 3);
  LuaFailure failure;
  ASSERT_FALSE(domain.Call(2, 0, &failure));
  // A failed call must leave neither the function, its arguments nor an error value behind.
  EXPECT_EQ(lua_gettop(domain.state()), 0);
  EXPECT_TRUE(failure.scriptError);
  EXPECT_NE(failure.message.find("boom"), std::string::npos);
  EXPECT_EQ(failure.self, "object of ClientScript.Thing");
  EXPECT_NE(failure.locals.find("a = 3\n"), std::string::npos);
  EXPECT_NE(failure.locals.find("b = 6\n"), std::string::npos);
  EXPECT_NE(failure.stack.find("test:2:"), std::string::npos);

  const std::string report = failure.Report("ClientScript.Thing");
  // rfind with start position 0 can match only at the beginning, so this checks that the report
  // starts with the given title.
  EXPECT_EQ(report.rfind("ClientScript.Thing\n", 0), 0u);
  EXPECT_NE(report.find("\nthis:\nobject of ClientScript.Thing\n"), std::string::npos);
  EXPECT_NE(report.find("\nLocal Variables:\n"), std::string::npos);
}

TEST_F(LuaDomainTest, ScriptLogCarriesTheStack) {
  ASSERT_EQ(Run("function Tell() Debug.LogWarning('careful') end\nTell()"), "");
  ASSERT_EQ(log.CountOfType(engine::LogType::Warning), 1);
  const std::string line = log.lines().back().message;
  EXPECT_EQ(line.rfind("careful\nstack traceback:", 0), 0u);
  EXPECT_NE(line.find("Tell"), std::string::npos);
}

// The script keeps the handle in a global across the native object's destruction. Holding it must
// not keep the object alive, and using it afterwards must give nil and false instead of an error.
TEST_F(LuaDomainTest, HandlesAreWeak) {
  engine::GameObject* go = engine::GameObject::Create("Lamp");
  ASSERT_EQ(Run("function Keep(h) Held = h end\n"
                "function Read() return Held:name(), engine.IsAlive(Held) end"),
            "");
  lua_State* L = domain.state();
  lua_getglobal(L, "Keep");
  domain.PushAny(L, go);
  ASSERT_TRUE(domain.Call(1, 0, nullptr));

  auto read = [&] {
    lua_getglobal(L, "Read");
    EXPECT_TRUE(domain.Call(0, 2, nullptr));
    // lua_tostring gives a null pointer for nil, which std::string must not be built from. The
    // text is copied before the pop, after which Lua may free it.
    std::string name = lua_isnil(L, -2) ? "nil" : lua_tostring(L, -2);
    const bool alive = lua_toboolean(L, -1);
    lua_pop(L, 2);
    return name + (alive ? " alive" : " dead");
  };
  EXPECT_EQ(read(), "Lamp alive");
  engine::DestroyImmediate(go);
  EXPECT_EQ(read(), "nil dead");
}

// Copies of a reference share one registry slot: with ref and copy both alive the count is before
// + 1, not before + 2, and it drops back once both are gone.
TEST(LuaRefTest, ReferencesAreReleasedWhenDroppedAndBeforeTheStateCloses) {
  engine::LuaRef outliving;
  {
    LuaDomain domain;
    const std::size_t before = domain.liveRefCount();
    lua_newtable(domain.state());
    {
      engine::LuaRef ref = domain.Ref(domain.state(), -1);
      engine::LuaRef copy = ref;
      EXPECT_EQ(domain.liveRefCount(), before + 1);
    }
    EXPECT_EQ(domain.liveRefCount(), before);
    // This reference is declared outside the block, so it survives the domain. It must then report
    // itself dead with a null domain, and its own destruction must not need the closed state.
    outliving = domain.Ref(domain.state(), -1);
    EXPECT_TRUE(outliving.alive());
  }
  EXPECT_FALSE(outliving.alive());
  EXPECT_EQ(outliving.domain(), nullptr);
}

}  // namespace
