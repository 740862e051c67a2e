// Class(name, base, fields): how a script module declares its classes.
#include "lua.hpp"
#include "platform/script/LuaClasses.h"
#include "platform/script/LuaDomain.h"
#include "platform/script/bindings/EngineBindings.h"

namespace engine {

void OpenClassBinding(LuaDomain& domain) {
  lua_State* L = domain.state();
  lua_newtable(L);
  lua_setglobal(L, LuaClasses::kRootTable);
  lua_pushcfunction(L, LuaClasses::Define);
  lua_setglobal(L, "Class");
}

}  // namespace engine
