/*
 * Wraps one Lua object so that its methods, fields, events and properties can be reached by name.
 * The constructor resolves the class and runs Construct; after that each call first asks Live for
 * the domain and gives up quietly without one. Events and properties are plain method calls with a
 * prefixed name, so they share the lookup, cache and error reports of CallInstanceFunction. Each
 * method must leave the Lua stack at the height it found.
 */
#include "core/script/ScriptClass.h"

#include "core/script/ScriptCall.h"
#include "core/script/ScriptLogText.h"
#include "lua.hpp"
#include "platform/log/Debug.h"
#include "platform/script/LuaClasses.h"

namespace vh {

using engine::LuaClasses;
namespace text = script_text;

ScriptClass::ScriptClass(engine::LuaDomain* appDomain, const std::string& className, const ScriptArgs& paramList)
    : mAppDomain(appDomain), mClassName(className) {
  if (!mAppDomain) return;
  lua_State* L = mAppDomain->state();
  if (!LuaClasses::PushClass(L, className)) {
    engine::Debug::LogError(std::string(text::kClassTypeMissing) + className);
    return;
  }
  mClassType = mAppDomain->Ref(L, -1);
  lua_pop(L, 1);
  // On failure mClassType stays set but mClassInstance stays empty, and Live goes by the instance,
  // so later calls do nothing.
  if (!Construct(*mAppDomain, paramList)) {
    // Not made: the object stays empty rather than half made.
    engine::Debug::LogError(std::string(text::kInstanceClassError) + className);
  }
}

// Creates the bare object first and then runs the constructor on it. The object moves into
// mClassInstance only once the constructor has succeeded, or when the class has none and no
// arguments were given.
bool ScriptClass::Construct(engine::LuaDomain& domain, const ScriptArgs& paramList) {
  lua_State* L = domain.state();
  const int argc = static_cast<int>(paramList.size());
  mClassType.Push(L);
  const int cls = lua_gettop(L);
  LuaClasses::NewObject(L, cls);
  engine::LuaRef object = domain.Ref(L, -1);
  lua_pop(L, 1);
  const LuaClasses::Lookup ctor = LuaClasses::FindMethod(L, cls, LuaClasses::kConstructor, argc, true);
  if (ctor != LuaClasses::Lookup::Found) {
    // Without a constructor only a call without arguments makes an object.
    const bool hasAny = LuaClasses::HasMethod(L, cls, LuaClasses::kConstructor);
    // FindMethod pushes nothing unless it finds a method, so the class is the one value left to
    // pop.
    lua_pop(L, 1);
    // A constructor that exists but does not fit the argument count is a failure too: one taking
    // two values does not serve a call with none.
    if (hasAny || argc > 0) return false;
    mClassInstance = std::move(object);
    return true;
  }
  // Takes the class out from under the constructor, leaving function, object, arguments in the
  // order a Lua call expects.
  lua_remove(L, cls);
  object.Push(L);
  if (!PushScriptArgs(domain, paramList)) {
    // PushScriptArgs pushed nothing, so just the constructor and the object are removed.
    lua_pop(L, 2);
    return false;
  }
  engine::LuaFailure failure;
  if (!domain.Call(argc + 1, 0, &failure)) {
    engine::Debug::LogError(failure.Report(mClassName));
    return false;
  }
  mClassInstance = std::move(object);
  return true;
}

engine::LuaDomain* ScriptClass::Live() const {
  return mClassInstance.alive() ? mClassInstance.domain() : nullptr;
}

void ScriptClass::LogMemberError(const char* message, const std::string& name) const {
  engine::Debug::LogError(std::string(message) + name + text::kClassLabel + mClassName);
}

// Searches the cache by name and argument count together, so one name called with no arguments and
// with one takes two entries. Failed lookups are not cached and are logged each time.
bool ScriptClass::PushMethod(engine::LuaDomain& domain, const std::string& funcName, int argc) {
  lua_State* L = domain.state();
  for (const FoundMethod& method : mFoundMethods) {
    if (method.argc == argc && method.name == funcName) {
      method.function.Push(L);
      return true;
    }
  }
  mClassType.Push(L);
  const LuaClasses::Lookup found = LuaClasses::FindMethod(L, -1, funcName, argc, true);
  // When found, the class lies below the function at -2; otherwise it is on top at -1. Either way
  // the class goes and only a found function stays.
  lua_remove(L, found == LuaClasses::Lookup::Found ? -2 : -1);
  if (found == LuaClasses::Lookup::Missing) {
    LogMemberError(text::kFunctionMissing, funcName);
    return false;
  }
  if (found == LuaClasses::Lookup::Private) {
    LogMemberError(text::kPrivateFunction, funcName);
    return false;
  }
  mFoundMethods.push_back({funcName, argc, domain.Ref(L, -1)});
  return true;
}

std::any ScriptClass::CallInstanceFunction(const std::string& funcName, const ScriptArgs& paramList) {
  engine::LuaDomain* domain = Live();
  if (!domain) return {};
  const int argc = static_cast<int>(paramList.size());
  if (!PushMethod(*domain, funcName, argc)) return {};
  mClassInstance.Push(domain->state());
  if (!PushScriptArgs(*domain, paramList)) {
    // Removes the function and the object pushed above it.
    lua_pop(domain->state(), 2);
    return {};
  }
  // The object counts as the first argument: two parameters make a call with three.
  return CallScript(*domain, argc + 1, mClassName);
}

bool ScriptClass::DeclaresField(lua_State* L, const std::string& name) const {
  mClassType.Push(L);
  const bool declared = LuaClasses::IsDeclaredField(L, -1, name);
  lua_pop(L, 1);
  if (!declared) LogMemberError(text::kFieldMissing, name);
  return declared;
}

void ScriptClass::SetMemberValue(const std::string& name, const std::any& val) {
  engine::LuaDomain* domain = Live();
  if (!domain) return;
  lua_State* L = domain->state();
  if (!DeclaresField(L, name)) return;
  mClassInstance.Push(L);
  lua_pushlstring(L, name.data(), name.size());
  domain->PushAny(L, val);
  // The object is at -3, the key at -2 and the value at -1. The raw write bypasses metamethods and
  // pops key and value, so one pop remains for the object.
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

std::any ScriptClass::GetMemberValue(const std::string& name) {
  engine::LuaDomain* domain = Live();
  if (!domain) return {};
  lua_State* L = domain->state();
  if (!DeclaresField(L, name)) return {};
  mClassInstance.Push(L);
  lua_pushlstring(L, name.data(), name.size());
  lua_rawget(L, -2);
  std::any value = domain->ToAny(L, -1);
  // lua_rawget replaced the key with the value, so value and object are left to pop.
  lua_pop(L, 2);
  return value;
}

void ScriptClass::RegisterEvent(const std::string& eventName, const ScriptArgs& paramList) {
  CallInstanceFunction(text::kAddPrefix + eventName, paramList);
}

void ScriptClass::UnregisterEvent(const std::string& eventName, const ScriptArgs& paramList) {
  CallInstanceFunction(text::kRemovePrefix + eventName, paramList);
}

void ScriptClass::SetPropertyValue(const std::string& propName, const ScriptArgs& paramList) {
  CallInstanceFunction(text::kSetPrefix + propName, paramList);
}

std::any ScriptClass::GetPropertyValue(const std::string& propName) {
  return CallInstanceFunction(text::kGetPrefix + propName, {});
}

}  // namespace vh
