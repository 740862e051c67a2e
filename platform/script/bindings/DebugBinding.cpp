// Debug.Log, Debug.LogWarning, Debug.LogError: the message and the script's stack, at that level.
#include <string>

#include "lua.hpp"
#include "platform/log/Debug.h"
#include "platform/script/LuaDomain.h"
#include "platform/script/bindings/EngineBindings.h"

namespace engine {

namespace {

// The message, a line break, the stack trace.
constexpr std::string_view kScriptLogFormat = "{0}\n{1}";

// The stack goes in first because "{0}" then still stands at the very start and is found before
// anything the stack contains. A message holding "{1}" stays as written: "a{1}" with stack "S"
// gives "a{1}", a line break and "S".
std::string FormatScriptLog(std::string_view message, std::string_view stack) {
  std::string text(kScriptLogFormat);
  text.replace(text.find("{1}"), 3, stack);
  text.replace(text.find("{0}"), 3, message);
  return text;
}

template <LogType Type>
int WriteLog(lua_State* L) {
  // luaL_tolstring accepts a value of any type and honours __tostring.
  std::string message = luaL_tolstring(L, 1, nullptr);
  // Level 1 leaves this native function out of the trace.
  luaL_traceback(L, L, nullptr, 1);
  Debug::Write(Type, FormatScriptLog(message, lua_tostring(L, -1)));
  return 0;
}

const luaL_Reg kDebugFunctions[] = {{"Log", WriteLog<LogType::Log>},
                                    {"LogWarning", WriteLog<LogType::Warning>},
                                    {"LogError", WriteLog<LogType::Error>},
                                    {nullptr, nullptr}};

}  // namespace

void OpenDebugBinding(LuaDomain& domain) {
  domain.RegisterLibrary("Debug", kDebugFunctions);
  // Lets PushAny hand a LogType to a script, as its integer value.
  domain.RegisterPusher<LogType>([](lua_State* L, LogType type) { lua_pushinteger(L, static_cast<lua_Integer>(type)); });
}

}  // namespace engine
