/*
 * Drives a script coroutine from a native task. FromFunction puts the function on a new Lua
 * thread, and Run resumes it, reads what it yielded and awaits that before the next round. Only a
 * LuaRef is held across the waits.
 */
#include "platform/script/LuaCoroutineTask.h"

#include <memory>

#include "lua.hpp"
#include "platform/log/Debug.h"
#include "platform/script/LuaDomain.h"

namespace engine {

Task LuaCoroutineTask::Run(LuaRef thread, int nargs) {
  while (true) {
    // Asked again every round, since the domain may close during a wait.
    LuaDomain* domain = thread.domain();
    if (!domain) co_return;  // the domain closed
    lua_State* L = domain->state();
    thread.Push(L);
    lua_State* co = lua_tothread(L, -1);
    lua_pop(L, 1);  // the reference keeps it alive
    int results = 0;
    LuaFailure failure;
    const int status = domain->Resume(co, nargs, &results, &failure);
    // The arguments go in with the first resume only.
    nargs = 0;
    if (status == LUA_OK) co_return;
    if (status != LUA_YIELD) {
      Debug::LogError(failure.Report(kReportHeader));
      co_return;
    }
    // Only the first yielded value is looked at.
    std::shared_ptr<WaitObject> wait = results > 0 ? LuaDomain::ToWait(co, -results) : nullptr;
    lua_pop(co, results);
    if (wait) co_await wait;
    else co_await NextFrame{};
  }
}

Task LuaCoroutineTask::FromFunction(const ScriptFunction& function) {
  LuaDomain* domain = function.ref.domain();
  if (!domain) return {};
  lua_State* L = domain->state();
  lua_State* co = lua_newthread(L);
  // Referenced before the pop, or the collector could take the thread.
  LuaRef thread = domain->Ref(L, -1);
  lua_pop(L, 1);
  function.ref.Push(co);
  return Run(std::move(thread), 0);
}

}  // namespace engine
