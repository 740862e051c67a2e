// Game objects and components as weak handles: a destroyed object answers nil.
#include <string>

#include "lua.hpp"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "platform/script/LuaDomain.h"
#include "platform/script/bindings/EngineBindings.h"

namespace engine {

namespace {

// Returning no results reads as nil in the script, so a dead handle, or one that is not a game
// object, gives nil instead of an error. The other getters that return 0 follow the same rule.
int Name(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  if (!go) return 0;
  lua_pushstring(L, go->name().c_str());
  return 1;
}

int ActiveSelf(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  if (!go) return 0;
  lua_pushboolean(L, go->activeSelf());
  return 1;
}

int ActiveInHierarchy(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  if (!go) return 0;
  lua_pushboolean(L, go->activeInHierarchy());
  return 1;
}

int SetActive(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  // Lua truth applies: a missing argument or nil switches the object off, while 0 counts as true.
  // SetEnabled reads its argument the same way.
  const bool value = lua_toboolean(L, 2);
  if (go) go->SetActive(value);
  return 0;
}

int Parent(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  // A dead handle and a null parent both reach PushObject as null, so a script cannot tell them
  // apart here.
  LuaDomain::From(L).PushObject(L, go ? go->parent() : nullptr);
  return 1;
}

int FindChild(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  // The name is checked even when the handle is dead, so a bad argument raises an error in either
  // case.
  const char* name = luaL_checkstring(L, 2);
  LuaDomain::From(L).PushObject(L, go ? go->FindChild(name) : nullptr);
  return 1;
}

// A dead handle gives nil, not 0, so a script that loops up to this count must check the handle
// first.
int ChildCount(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  if (!go) return 0;
  lua_pushinteger(L, static_cast<lua_Integer>(go->children().size()));
  return 1;
}

// Children are numbered from 1, as script arrays are.
int Child(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  const lua_Integer index = luaL_checkinteger(L, 2);
  GameObject* child = nullptr;
  // The size is cast to the signed type so that a negative index fails the range test instead of
  // wrapping. With 3 children, 1 to 3 read slots 0 to 2, while 0, -1 and 4 give null.
  if (go && index >= 1 && index <= static_cast<lua_Integer>(go->children().size()))
    child = go->children()[static_cast<std::size_t>(index - 1)].get();
  LuaDomain::From(L).PushObject(L, child);
  return 1;
}

// The first component whose registered type name is the one asked for.
int GetComponent(lua_State* L) {
  auto* go = LuaDomain::To<GameObject>(L, 1);
  const std::string typeName = luaL_checkstring(L, 2);
  Component* found = nullptr;
  if (go) {
    for (Component* component : go->GetComponents<Component>()) {
      const ComponentType* type = Registry::Default().FindComponentOf(*component);
      // Components without a registered type are skipped, and names must match exactly, including
      // case.
      if (type && type->name == typeName) {
        found = component;
        break;
      }
    }
  }
  LuaDomain::From(L).PushObject(L, found);
  return 1;
}

int OwnerObject(lua_State* L) {
  auto* component = LuaDomain::To<Component>(L, 1);
  LuaDomain::From(L).PushObject(L, component ? component->gameObject() : nullptr);
  return 1;
}

int Enabled(lua_State* L) {
  auto* component = LuaDomain::To<Component>(L, 1);
  if (!component) return 0;
  lua_pushboolean(L, component->enabled());
  return 1;
}

int SetEnabled(lua_State* L) {
  auto* component = LuaDomain::To<Component>(L, 1);
  const bool value = lua_toboolean(L, 2);
  if (component) component->SetEnabled(value);
  return 0;
}

// Gives a real boolean, false also for a value that is not an object handle.
int IsAlive(lua_State* L) {
  lua_pushboolean(L, LuaDomain::ToObject(L, 1) != nullptr);
  return 1;
}

int DestroyObject(lua_State* L) {
  // Works on the common Object base, so game objects and components are both accepted; a handle
  // that is already dead is ignored.
  if (Object* object = LuaDomain::ToObject(L, 1)) engine::Destroy(object);
  return 0;
}

// The left column is what scripts call, and it can differ from the function: GetChild runs Child.
// Called with a colon, the handle arrives as argument 1. The null pair ends the list.
const luaL_Reg kGameObjectMethods[] = {{"name", Name},
                                       {"activeSelf", ActiveSelf},
                                       {"activeInHierarchy", ActiveInHierarchy},
                                       {"SetActive", SetActive},
                                       {"parent", Parent},
                                       {"FindChild", FindChild},
                                       {"childCount", ChildCount},
                                       {"GetChild", Child},
                                       {"GetComponent", GetComponent},
                                       {nullptr, nullptr}};

const luaL_Reg kComponentMethods[] = {
    {"gameObject", OwnerObject}, {"enabled", Enabled}, {"SetEnabled", SetEnabled}, {nullptr, nullptr}};

const luaL_Reg kEngineFunctions[] = {{"IsAlive", IsAlive}, {"Destroy", DestroyObject}, {nullptr, nullptr}};

}  // namespace

void OpenObjectBinding(LuaDomain& domain) {
  // Besides the methods, this lets PushAny accept a GameObject pointer or Ref. The lookup uses the
  // exact static type held in the std::any, so a pointer to a derived type is not covered by these
  // entries.
  domain.RegisterObjectType<GameObject>(LuaDomain::kHandleTypeGameObject, LuaDomain::kHandleTypeObject,
                                        kGameObjectMethods);
  domain.RegisterObjectType<Component>(LuaDomain::kHandleTypeComponent, LuaDomain::kHandleTypeObject,
                                       kComponentMethods);
  domain.RegisterLibrary("engine", kEngineFunctions);
}

}  // namespace engine
