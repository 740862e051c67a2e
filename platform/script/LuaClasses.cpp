/*
 * Builds script classes as plain Lua tables and answers native questions about them. Define
 * creates a class, keeps its declared fields, defaults and base under reserved keys, places it
 * below the root table and enters it in a registry that PushClass and IsClass consult. FindMethod,
 * HasMethod and IsDeclaredField keep the current class on top of the stack and swap it for its
 * base until a nil ends the chain. NewObject walks the same chain but fills the object from the
 * root downwards.
 */
#include "platform/script/LuaClasses.h"

#include <string>
#include <vector>

#include "lua.hpp"

namespace engine {

namespace {

constexpr const char* kFields = "__fields";
constexpr const char* kDefaults = "__defaults";
constexpr const char* kBase = "__base";

// lua_getfield without metamethods: a script's metatables never run in native lookups.
int RawField(lua_State* L, int index, const char* name) {
  // Pushing the name would shift a negative index by one, so it is made absolute first.
  index = lua_absindex(L, index);
  lua_pushstring(L, name);
  return lua_rawget(L, index);
}

// Pushes the class registry: class table -> full name, with weak keys.
void PushClassRegistry(lua_State* L) {
  // Leaves the registry table on the stack either way; the caller pops it. The weak keys let a
  // class that nothing else refers to be collected, and its entry goes with it.
  if (lua_getfield(L, LUA_REGISTRYINDEX, LuaClasses::kClassRegistryKey) == LUA_TTABLE) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "k");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, LuaClasses::kClassRegistryKey);
}

// Replaces the class at index by its base (nil at the root).
void StepToBase(lua_State* L) {
  if (lua_type(L, -1) == LUA_TTABLE) RawField(L, -1, kBase);
  else lua_pushnil(L);
  lua_remove(L, -2);
}

// Judges the function on top of the stack and leaves it there, as lua_getinfo consumes the pushed
// copy. Two arguments with self make 3 expected: function(self, a, b) fits, and so does
// function(self, ...), whose one fixed parameter is not more than 3. Native functions count as
// variadic without parameters, so they fit any count.
bool Callable(lua_State* L, int argc, bool withSelf) {
  lua_Debug ar;
  lua_pushvalue(L, -1);
  lua_getinfo(L, ">u", &ar);
  const int expected = argc + (withSelf ? 1 : 0);
  return ar.isvararg ? ar.nparams <= expected : ar.nparams == expected;
}

// Both indices must be absolute, since the stack grows during the copy. Only the first level of a
// table default is copied; tables nested inside it stay shared between objects.
void CopyDefaults(lua_State* L, int classIndex, int objectIndex) {
  if (RawField(L, classIndex, kDefaults) != LUA_TTABLE) {
    lua_pop(L, 1);
    return;
  }
  lua_pushnil(L);
  while (lua_next(L, -2)) {
    lua_pushvalue(L, -2);
    if (lua_type(L, -2) == LUA_TTABLE) {  // each object gets its own table, not a shared one
      lua_newtable(L);
      lua_pushnil(L);
      while (lua_next(L, -4)) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, -4);
      }
    } else {
      lua_pushvalue(L, -2);
    }
    // Stores the value under the copied key; the original key stays for lua_next, which needs it
    // to continue.
    lua_rawset(L, objectIndex);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

}  // namespace

bool LuaClasses::IsClass(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) return false;
  index = lua_absindex(L, index);
  PushClassRegistry(L);
  lua_pushvalue(L, index);
  // The registry maps classes to name strings, so a string means the table was made by Define.
  const bool known = lua_rawget(L, -2) == LUA_TSTRING;
  lua_pop(L, 2);
  return known;
}

bool LuaClasses::PushClass(lua_State* L, std::string_view fullName) {
  lua_pushglobaltable(L);
  std::size_t start = 0;
  // The comparison includes the end so that a trailing dot is refused: for "A." the second round
  // starts at 2, the size, and finds an empty part. For "ClientScript.Shop.Window" the third part
  // ends at 24 and start becomes 25, which ends the loop.
  while (start <= fullName.size()) {
    std::size_t dot = fullName.find('.', start);
    if (dot == std::string_view::npos) dot = fullName.size();
    const std::string part(fullName.substr(start, dot - start));
    if (lua_type(L, -1) != LUA_TTABLE || part.empty()) {
      lua_pop(L, 1);
      return false;
    }
    lua_pushlstring(L, part.data(), part.size());
    lua_rawget(L, -2);
    lua_remove(L, -2);
    start = dot + 1;
  }
  if (!IsClass(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  return true;
}

LuaClasses::Lookup LuaClasses::FindMethod(lua_State* L, int classIndex, std::string_view name, int argc,
                                          bool withSelf) {
  lua_pushvalue(L, classIndex);
  while (lua_type(L, -1) == LUA_TTABLE) {
    lua_pushlstring(L, name.data(), name.size());
    // A function whose parameter count does not fit is passed over, so a base's method of the same
    // name can still match.
    if (lua_rawget(L, -2) == LUA_TFUNCTION && Callable(L, argc, withSelf)) {
      lua_remove(L, -2);
      // Checked only after a match, so a private name that does not exist gives Missing rather
      // than Private.
      if (IsPrivateName(name)) {
        lua_pop(L, 1);
        return Lookup::Private;
      }
      return Lookup::Found;
    }
    lua_pop(L, 1);
    StepToBase(L);
  }
  lua_pop(L, 1);
  return Lookup::Missing;
}

bool LuaClasses::HasMethod(lua_State* L, int classIndex, std::string_view name) {
  lua_pushvalue(L, classIndex);
  while (lua_type(L, -1) == LUA_TTABLE) {
    lua_pushlstring(L, name.data(), name.size());
    const bool found = lua_rawget(L, -2) == LUA_TFUNCTION;
    lua_pop(L, 1);
    if (found) {
      lua_pop(L, 1);
      return true;
    }
    StepToBase(L);
  }
  lua_pop(L, 1);
  return false;
}

bool LuaClasses::IsDeclaredField(lua_State* L, int classIndex, std::string_view name) {
  lua_pushvalue(L, classIndex);
  while (lua_type(L, -1) == LUA_TTABLE) {
    if (RawField(L, -1, kFields) == LUA_TTABLE) {
      lua_pushlstring(L, name.data(), name.size());
      // Define stores true for every declared name, with or without a default, so nil means
      // undeclared at this level.
      const bool declared = lua_rawget(L, -2) != LUA_TNIL;
      lua_pop(L, 2);
      if (declared) {
        lua_pop(L, 1);
        return true;
      }
    } else {
      lua_pop(L, 1);
    }
    StepToBase(L);
  }
  lua_pop(L, 1);
  return false;
}

void LuaClasses::NewObject(lua_State* L, int classIndex) {
  classIndex = lua_absindex(L, classIndex);
  lua_newtable(L);
  const int object = lua_gettop(L);
  std::vector<int> chain;  // stack slots of the class and its bases, the class first
  lua_pushvalue(L, classIndex);
  while (lua_type(L, -1) == LUA_TTABLE) {
    chain.push_back(lua_gettop(L));
    // Each base is pushed above its class and stays there, so the slots in chain remain valid
    // until the settop below.
    RawField(L, -1, kBase);
  }
  lua_pop(L, 1);
  // Root first, so a default in a derived class overwrites the one its base gave the same field.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) CopyDefaults(L, *it, object);
  lua_settop(L, object);
  lua_pushvalue(L, classIndex);
  lua_setmetatable(L, object);
}

int LuaClasses::Define(lua_State* L) {
  const std::string name = luaL_checkstring(L, 1);
  const bool hasBase = !lua_isnoneornil(L, 2);
  if (hasBase && !IsClass(L, 2)) return luaL_argerror(L, 2, "base is not a class");
  if (!lua_isnoneornil(L, 3)) luaL_checktype(L, 3, LUA_TTABLE);
  const std::string fullName = std::string(kRootTable) + "." + name;

  lua_newtable(L);
  const int cls = lua_gettop(L);
  lua_pushvalue(L, cls);
  lua_setfield(L, cls, "__index");
  lua_pushstring(L, fullName.c_str());
  lua_setfield(L, cls, "__name");
  // Declared fields: names in the array part have no default, keyed entries carry theirs.
  lua_newtable(L);
  lua_newtable(L);
  if (lua_istable(L, 3)) {
    lua_pushnil(L);
    while (lua_next(L, 3)) {
      // An entry such as "title" in the array part: the value itself becomes the key in __fields,
      // and nothing goes into __defaults.
      if (lua_type(L, -2) == LUA_TNUMBER && lua_type(L, -1) == LUA_TSTRING) {
        lua_pushboolean(L, 1);
        lua_rawset(L, -5);
      } else if (lua_type(L, -2) == LUA_TSTRING) {
        // An entry such as count = 0 is marked in __fields and its value copied to __defaults. The
        // key is duplicated both times because each rawset consumes one and lua_next needs the
        // last.
        lua_pushvalue(L, -2);
        lua_pushboolean(L, 1);
        lua_rawset(L, -6);
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, -4);
      } else {
        lua_pop(L, 1);
      }
    }
  }
  lua_setfield(L, cls, kDefaults);
  lua_setfield(L, cls, kFields);
  if (hasBase) {
    lua_pushvalue(L, 2);
    lua_setfield(L, cls, kBase);
    // The metatable serves scripts, which reach inherited members through __index; __base serves
    // the raw native lookups, which ignore metatables.
    lua_createtable(L, 0, 1);
    lua_pushvalue(L, 2);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, cls);
  }

  // Place it at ClientScript.<name>, making the tables of a dotted name on the way.
  lua_pushglobaltable(L);
  std::size_t start = 0;
  std::string path = std::string(kRootTable) + "." + name;
  // For "Shop.Window" the walk starts at the globals, goes through ClientScript and Shop, and sets
  // Window in the last table. Existing tables are reused, so classes already placed there stay; a
  // part that holds something else is replaced by a new table.
  while (true) {
    const std::size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (part.empty()) return luaL_argerror(L, 1, "bad class name");
    if (dot == std::string::npos) {
      lua_pushvalue(L, cls);
      lua_setfield(L, -2, part.c_str());
      break;
    }
    if (lua_getfield(L, -1, part.c_str()) != LUA_TTABLE) {
      lua_pop(L, 1);
      lua_newtable(L);
      lua_pushvalue(L, -1);
      lua_setfield(L, -3, part.c_str());
    }
    lua_remove(L, -2);
    start = dot + 1;
  }
  lua_pop(L, 1);

  // Entered last, so a name refused above never becomes a known class.
  PushClassRegistry(L);
  lua_pushvalue(L, cls);
  lua_pushstring(L, fullName.c_str());
  lua_rawset(L, -3);
  lua_pop(L, 1);
  lua_settop(L, cls);
  return 1;
}

}  // namespace engine
