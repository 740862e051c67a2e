/*
 * Turns a failed script call into plain C++ strings while its Lua stack is still intact. Collect
 * describes the error value, finds the nearest script frame, walks its locals through
 * DescribeValue and adds a traceback. Report later joins those strings into text and needs no Lua
 * state. The readers pop what they push, so the caller's stack keeps its height.
 */
#include "platform/script/LuaFailure.h"

#include <cstdio>

#include "lua.hpp"

namespace engine {

namespace {

constexpr int kMaxDescribedLocals = 32;

// The class name a table's metatable carries, if any.
std::string ClassNameOf(lua_State* L, int index) {
  std::string name;
  if (lua_getmetatable(L, index)) {
    lua_pushliteral(L, "__name");  // raw: no script metamethod runs while a failure is read
    // lua_rawget returns the type of what it pushed, so a __name that is not a string is ignored.
    if (lua_rawget(L, -2) == LUA_TSTRING) name = lua_tostring(L, -1);
    lua_pop(L, 2);
  }
  return name;
}

// The first frame from firstLevel up that runs script code.
bool FindScriptFrame(lua_State* L, int firstLevel, lua_Debug* ar) {
  // Native frames are passed over, so an error raised inside a C function is described with the
  // locals of the script function that called it. Lua marks script functions "Lua" and chunks
  // "main".
  for (int level = firstLevel; lua_getstack(L, level, ar); ++level) {
    if (!lua_getinfo(L, "Sl", ar)) continue;
    if (ar->what[0] == 'L' || ar->what[0] == 'm') return true;
  }
  return false;
}

}  // namespace

std::string DescribeValue(lua_State* L, int index) {
  index = lua_absindex(L, index);
  switch (lua_type(L, index)) {
    case LUA_TNIL:
      return "nil";
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) ? "true" : "false";
    // Handled apart from strings because lua_tostring would convert the number in its stack slot.
    // Floats keep up to 14 significant digits: 0.1 gives 0.1 and 3.0 gives 3.
    case LUA_TNUMBER: {
      if (lua_isinteger(L, index)) return std::to_string(lua_tointeger(L, index));
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.14g", lua_tonumber(L, index));
      return buffer;
    }
    case LUA_TSTRING:
      return "\"" + std::string(lua_tostring(L, index)) + "\"";
    case LUA_TTABLE: {
      const std::string cls = ClassNameOf(L, index);
      return cls.empty() ? "table" : "object of " + cls;
    }
    case LUA_TUSERDATA: {
      const std::string cls = ClassNameOf(L, index);
      return cls.empty() ? "userdata" : cls;
    }
    default:
      return lua_typename(L, lua_type(L, index));
  }
}

LuaFailure LuaFailure::Collect(lua_State* L, int errorIndex, int firstLevel) {
  LuaFailure failure;
  failure.scriptError = true;
  // Made absolute because the locals and the traceback pushed below would shift a relative index.
  errorIndex = lua_absindex(L, errorIndex);
  failure.message = lua_type(L, errorIndex) == LUA_TSTRING ? lua_tostring(L, errorIndex) : DescribeValue(L, errorIndex);
  lua_Debug ar;
  if (FindScriptFrame(L, firstLevel, &ar)) {
    for (int n = 1; n <= kMaxDescribedLocals; ++n) {
      const char* name = lua_getlocal(L, &ar, n);
      // Past the last local lua_getlocal pushes nothing, so the loop must leave before the pop.
      if (!name) break;
      if (name[0] != '(') {  // skip the interpreter's temporaries
        const std::string value = DescribeValue(L, -1);
        if (std::string_view(name) == "self") failure.self = value;
        failure.locals += std::string(name) + " = " + value + "\n";
      }
      lua_pop(L, 1);
    }
  }
  luaL_traceback(L, L, nullptr, firstLevel);
  failure.stack = lua_tostring(L, -1);
  lua_pop(L, 1);
  return failure;
}

std::string LuaFailure::Report(const std::string& header) const {
  if (!scriptError) return message;
  std::string text = header + "\n" + message + "\n";
  // Without a self the "this:" block is dropped, while the locals label stays even when no locals
  // follow.
  if (!self.empty()) text += std::string(kThisLabel) + "\n" + self + "\n";
  text += std::string(kLocalsLabel) + "\n" + locals;
  text += stack + "\n";
  return text;
}

}  // namespace engine
