// Wait objects a script coroutine can yield: scaled seconds, real seconds, frames.
#include <memory>

#include "lua.hpp"
#include "platform/loop/Time.h"
#include "platform/loop/WaitObject.h"
#include "platform/script/LuaDomain.h"
#include "platform/script/bindings/EngineBindings.h"

namespace engine {

namespace {

// The deadline is fixed when the wait is made, not when it is yielded: at time 10 with argument
// 2.5 it is 12.5. Zero or a negative number is due at the first check.
int ScaledSeconds(lua_State* L) {
  const double until = Time::time() + luaL_checknumber(L, 1);
  LuaDomain::PushWait(L, std::make_shared<WaitUntil>([until] { return Time::time() >= until; }));
  return 1;
}

int RealSeconds(lua_State* L) {
  LuaDomain::PushWait(L, std::make_shared<WaitForSecondsRealtime>(luaL_checknumber(L, 1)));
  return 1;
}

// Counts from the current frame: at frame 100 with argument 3 the wait ends at frame 103. The test
// is >=, so a check that comes late still ends it.
int Frames(lua_State* L) {
  const lua_Integer until = Time::frameCount() + luaL_checkinteger(L, 1);
  LuaDomain::PushWait(L, std::make_shared<WaitUntil>([until] { return Time::frameCount() >= until; }));
  return 1;
}

const luaL_Reg kWaitFunctions[] = {
    {"Seconds", ScaledSeconds}, {"Realtime", RealSeconds}, {"Frames", Frames}, {nullptr, nullptr}};

}  // namespace

void OpenWaitBinding(LuaDomain& domain) { domain.RegisterLibrary("Wait", kWaitFunctions); }

}  // namespace engine
