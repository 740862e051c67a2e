/*
 * Connects a script domain to native callbacks. PreCode registers the callback signatures with the
 * domain, and each conversion then wraps one script function for one native callback type. Except
 * for the log and task conversions, they only pass their parameter types to MakeLuaCallback. Those
 * types match the entries in PreCode, so a changed signature has to be changed in both places.
 */
#include "core/script/ScriptPreCode.h"

#include "lua.hpp"
#include "platform/script/LuaCallback.h"
#include "platform/script/LuaCoroutineTask.h"
#include "platform/script/LuaDomain.h"

namespace vh {

void ScriptPreCode::PreCode(engine::LuaDomain& domain) {
  // Table order; the plain action without parameters needs no shape.
  domain.RegisterCallbackShape(engine::CallbackShape<std::string, bool, std::string>());
  domain.RegisterCallbackShape(engine::CallbackShape<std::string_view, std::string_view, engine::LogType>());
  domain.RegisterCallbackShape(engine::CallbackShape<engine::GameObject*>());
  domain.RegisterCallbackShape(engine::CallbackShape<engine::GameObject*, WindowStack*>());
  domain.RegisterCallbackShape(engine::CallbackShape<WindowStack*>());
  // The one shape with a result. It is given as the type index of the whole function type, since
  // the CallbackShape uses above list parameters only.
  domain.RegisterCallbackShape(std::type_index(typeid(int(int, int))));
}

ScriptPreCode::AdvertisingIdentifierCallback ScriptPreCode::ToAdvertisingIdentifierCallback(
    const engine::ScriptFunction& function) {
  return engine::MakeLuaCallback<std::string, bool, std::string>(function);
}

engine::Debug::ReceivedHandler ScriptPreCode::ToLogMessageCallback(const engine::ScriptFunction& function) {
  auto callback = engine::MakeLuaCallback<std::string_view, std::string_view, engine::LogType>(function);
  // Without this test the lambda below would wrap an empty callback, and the handler would look
  // set to whoever checks it.
  if (!callback) return {};
  // The lambda keeps its own copy of the callback, so the handler does not depend on this call's
  // locals.
  return [callback](std::string_view message, std::string_view stackTrace, engine::LogType type) {
    callback(message, stackTrace, type);
  };
}

ScriptPreCode::LowMemoryCallback ScriptPreCode::ToLowMemoryCallback(const engine::ScriptFunction& function) {
  return engine::MakeLuaCallback<>(function);
}

ScriptPreCode::DestroyWindowHandler ScriptPreCode::ToDestroyWindowHandler(const engine::ScriptFunction& function) {
  return engine::MakeLuaCallback<engine::GameObject*>(function);
}

ScriptPreCode::WindowHandler ScriptPreCode::ToWindowHandler(const engine::ScriptFunction& function) {
  return engine::MakeLuaCallback<engine::GameObject*, WindowStack*>(function);
}

ScriptPreCode::WindowStackHandler ScriptPreCode::ToWindowStackHandler(const engine::ScriptFunction& function) {
  return engine::MakeLuaCallback<WindowStack*>(function);
}

engine::Task ScriptPreCode::ToTask(const engine::ScriptFunction& function) {
  return engine::LuaCoroutineTask::FromFunction(function);
}

}  // namespace vh
