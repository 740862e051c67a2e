// StartCoroutine(owner, fn, ...): runs fn as a coroutine task on the owner (a component, or a
// game object through its transform), so it ends with the owner.
#include "lua.hpp"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/script/LuaCoroutineTask.h"
#include "platform/script/LuaDomain.h"
#include "platform/script/bindings/EngineBindings.h"

namespace engine {

namespace {

Component* HostOf(lua_State* L, int index) {
  if (auto* component = LuaDomain::To<Component>(L, index)) return component;
  if (auto* go = LuaDomain::To<GameObject>(L, index)) return go->transform();
  return nullptr;
}

int StartScriptCoroutine(lua_State* L) {
  Component* host = HostOf(L, 1);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  if (!host) return luaL_argerror(L, 1, "owner is not a live object");
  const int nargs = lua_gettop(L) - 2;
  lua_State* co = lua_newthread(L);
  LuaDomain& domain = LuaDomain::From(L);
  LuaRef thread = domain.Ref(L, -1);
  lua_pop(L, 1);
  lua_xmove(L, co, nargs + 1);
  StartCoroutine(host, LuaCoroutineTask::Run(std::move(thread), nargs));
  return 0;
}

const luaL_Reg kTaskFunctions[] = {{"StartCoroutine", StartScriptCoroutine}, {nullptr, nullptr}};

}  // namespace

void OpenTaskBinding(LuaDomain& domain) { domain.RegisterLibrary("engine", kTaskFunctions); }

}  // namespace engine
