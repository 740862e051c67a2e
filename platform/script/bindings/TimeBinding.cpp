// Time: the game's clocks, read-only for scripts.
#include "lua.hpp"
#include "platform/loop/Time.h"
#include "platform/script/LuaDomain.h"
#include "platform/script/bindings/EngineBindings.h"

namespace engine {

namespace {

// Takes the getter as a compile-time pointer, so every clock gets its own plain Lua C function and
// needs no upvalue. The cast gives Lua one number type whatever the getter returns.
template <auto Clock>
int ReadNumber(lua_State* L) {
  lua_pushnumber(L, static_cast<lua_Number>(Clock()));
  return 1;
}

// Stays apart from ReadNumber so that the count goes through lua_pushinteger and not through a
// floating-point cast.
int FrameCount(lua_State* L) {
  lua_pushinteger(L, Time::frameCount());
  return 1;
}

// The entries are functions, not stored values, so each call reads the clock anew. The null pair
// must stay last, because it ends a luaL_Reg list.
const luaL_Reg kTimeFunctions[] = {{"deltaTime", ReadNumber<&Time::deltaTime>},
                                   {"unscaledDeltaTime", ReadNumber<&Time::unscaledDeltaTime>},
                                   {"time", ReadNumber<&Time::time>},
                                   {"realtimeSinceStartup", ReadNumber<&Time::realtimeSinceStartup>},
                                   {"timeScale", ReadNumber<&Time::timeScale>},
                                   {"frameCount", FrameCount},
                                   {nullptr, nullptr}};

}  // namespace

void OpenTimeBinding(LuaDomain& domain) { domain.RegisterLibrary("Time", kTimeFunctions); }

}  // namespace engine
