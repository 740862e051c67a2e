/*
 * Keeps Lua values reachable from native code by storing them in the state's registry under an
 * integer key held by a shared slot.
 */
#include "platform/script/LuaRef.h"

#include "lua.hpp"

namespace engine {

LuaRef LuaRef::Pop(lua_State* L, const std::shared_ptr<LuaRegistry>& registry) {
  LuaRef result;
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    return result;
  }
  result.mSlot = std::make_shared<Slot>();
  result.mSlot->registry = registry;
  // luaL_ref pops the value, so both paths leave the stack one lower.
  result.mSlot->ref = luaL_ref(L, LUA_REGISTRYINDEX);
  registry->live.insert(result.mSlot->ref);
  return result;
}

void LuaRef::Push(lua_State* L) const {
  if (!alive()) {
    lua_pushnil(L);
    return;
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, mSlot->ref);
}

LuaRef::Slot::~Slot() {
  if (!registry->state) return;  // the state released it when it closed
  luaL_unref(registry->state, LUA_REGISTRYINDEX, ref);
  registry->live.erase(ref);
}

}  // namespace engine
