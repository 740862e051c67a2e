#pragma once
// A native callback made from a script function: calling it calls the function with the same
// arguments in the same order; a failure is reported and goes no further. The function stays
// referenced while any copy of the callback lives.
#include <any>
#include <typeindex>
#include <utility>

#include "platform/log/Debug.h"
#include "platform/object/Delegate.h"
#include "platform/script/LuaDomain.h"

namespace engine {

inline constexpr const char* kScriptCallbackHeader = "script callback";
inline constexpr const char* kUnregisteredShapeText = "no callback shape registered for: ";

template <class... Args>
std::type_index CallbackShape() {
  return std::type_index(typeid(void(Args...)));
}

// An empty callback (logged) when the domain does not know the shape; the plain action without
// parameters needs none.
template <class... Args>
Callback<void(Args...)> MakeLuaCallback(const ScriptFunction& function) {
  LuaDomain* domain = function.ref.domain();
  if (!domain) return {};
  if (sizeof...(Args) > 0 && !domain->HasCallbackShape(CallbackShape<Args...>())) {
    Debug::LogError(std::string(kUnregisteredShapeText) + typeid(void(Args...)).name());
    return {};
  }
  return Callback<void(Args...)>([ref = function.ref](Args... args) {
    LuaDomain* target = ref.domain();
    if (!target) return;
    lua_State* L = target->state();
    ref.Push(L);
    (target->PushAny(L, std::any(std::decay_t<Args>(args))), ...);
    LuaFailure failure;
    if (!target->Call(static_cast<int>(sizeof...(Args)), 0, &failure))
      Debug::LogError(failure.Report(kScriptCallbackHeader));
  });
}

}  // namespace engine
