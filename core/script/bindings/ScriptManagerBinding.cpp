// ScriptManager.GetParams / GetGameObject / GetComponent / DebugObject, and ParamsBind sets.
// Entry ids are the native ones: the first entry is 0.
#include "core/script/ScriptManager.h"
#include "core/script/bindings/GameBindings.h"
#include "lua.hpp"
#include "platform/reflect/Registry.h"
#include "platform/script/LuaDomain.h"

namespace vh {

namespace {

using engine::LuaDomain;

// A name that is neither a string nor a number raises a Lua error here, before the manager is
// asked.
int GetParams(lua_State* L) {
  auto* object = LuaDomain::To<engine::GameObject>(L, 1);
  const char* name = luaL_checkstring(L, 2);
  LuaDomain::From(L).PushObject(L, ScriptManager::GetParams(object, name));
  return 1;
}

unsigned EntryId(lua_State* L, int index) {
  const lua_Integer id = luaL_checkinteger(L, index);
  // Every negative id becomes the largest unsigned value, so -1 and -5 both end up outside the
  // list and get the null answer of ScriptManager::GetGameObject.
  return id < 0 ? static_cast<unsigned>(-1) : static_cast<unsigned>(id);
}

int GetGameObject(lua_State* L) {
  auto* params = LuaDomain::To<ParamsBind>(L, 1);
  const unsigned id = EntryId(L, 2);
  LuaDomain::From(L).PushObject(L, ScriptManager::GetGameObject(params, id));
  return 1;
}

// The component of that entry whose registered type name is typeName.
int GetComponent(lua_State* L) {
  auto* params = LuaDomain::To<ParamsBind>(L, 1);
  const unsigned id = EntryId(L, 2);
  // The string is built after the other arguments are checked. A Lua error may leave by longjmp,
  // which runs no destructors, so the checks come before the first local that owns memory.
  const std::string typeName = luaL_checkstring(L, 3);
  engine::Component* found = nullptr;
  if (engine::GameObject* object = ScriptManager::GetGameObject(params, id)) {
    for (engine::Component* component : object->GetComponents<engine::Component>()) {
      // A component the registry does not know is passed over. The name must match exactly, and
      // the first match ends the search.
      const engine::ComponentType* type = engine::Registry::Default().FindComponentOf(*component);
      if (type && type->name == typeName) {
        found = component;
        break;
      }
    }
  }
  // Also pushed when still null, so the script gets one result whether or not the entry and the
  // component exist.
  LuaDomain::From(L).PushObject(L, found);
  return 1;
}

int DebugObject(lua_State* L) {
  ScriptManager::DebugObject(LuaDomain::From(L).ToAny(L, 1));
  return 0;
}

int ParamsName(lua_State* L) {
  auto* params = LuaDomain::To<ParamsBind>(L, 1);
  // Returning 0 means no results, which a script sees as nil when it assigns the call.
  if (!params) return 0;
  lua_pushstring(L, params->ParamsName.c_str());
  return 1;
}

template <class V>
bool InRange(const std::vector<V>& values, lua_Integer index) {
  // The size is cast to the signed type, not the index to the unsigned one, so a negative index
  // stays negative and fails. With three values, 0 to 2 pass while -1 and 3 do not.
  return index >= 0 && index < static_cast<lua_Integer>(values.size());
}

// An index that is no integer raises a Lua error, while a missing set or an index out of range
// quietly gives no result. Lua copies the pushed text, so the script's string does not depend on
// the set afterwards.
int StringParam(lua_State* L) {
  auto* params = LuaDomain::To<ParamsBind>(L, 1);
  const lua_Integer index = luaL_checkinteger(L, 2);
  if (!params || !InRange(params->StringParams, index)) return 0;
  lua_pushstring(L, params->StringParams[static_cast<std::size_t>(index)].c_str());
  return 1;
}

// A missing value gives no result instead of 0, so a script can tell it from a stored 0.
int IntParam(lua_State* L) {
  auto* params = LuaDomain::To<ParamsBind>(L, 1);
  const lua_Integer index = luaL_checkinteger(L, 2);
  if (!params || !InRange(params->IntParams, index)) return 0;
  lua_pushinteger(L, params->IntParams[static_cast<std::size_t>(index)]);
  return 1;
}

int FloatParam(lua_State* L) {
  auto* params = LuaDomain::To<ParamsBind>(L, 1);
  const lua_Integer index = luaL_checkinteger(L, 2);
  if (!params || !InRange(params->FloatParams, index)) return 0;
  lua_pushnumber(L, params->FloatParams[static_cast<std::size_t>(index)]);
  return 1;
}

// The quoted names are what scripts call, and the null pair marks the end of the table for Lua.
const luaL_Reg kManagerFunctions[] = {{"GetParams", GetParams},
                                      {"GetGameObject", GetGameObject},
                                      {"GetComponent", GetComponent},
                                      {"DebugObject", DebugObject},
                                      {nullptr, nullptr}};

// Each method expects its set as argument 1, which a colon call in Lua supplies, so the index a
// script writes first arrives as argument 2.
const luaL_Reg kParamsMethods[] = {{"ParamsName", ParamsName},
                                   {"StringParam", StringParam},
                                   {"IntParam", IntParam},
                                   {"FloatParam", FloatParam},
                                   {nullptr, nullptr}};

}  // namespace

// The ParamsBind type is registered along with the library because GetParams hands such objects to
// scripts, which then call the methods in kParamsMethods on them.
void OpenScriptManagerBinding(LuaDomain& domain) {
  domain.RegisterObjectType<ParamsBind>("ParamsBind", LuaDomain::kHandleTypeComponent, kParamsMethods);
  domain.RegisterLibrary("ScriptManager", kManagerFunctions);
}

}  // namespace vh
