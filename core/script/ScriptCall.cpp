/*
 * Moves arguments and results between std::any and the Lua stack around one protected step: push
 * the arguments, call, convert the result.
 */
#include "core/script/ScriptCall.h"

#include "lua.hpp"
#include "platform/log/Debug.h"

namespace vh {

bool PushScriptArgs(engine::LuaDomain& domain, const ScriptArgs& args) {
  lua_State* L = domain.state();
  // Asks for two slots beyond the arguments: five arguments need room for seven.
  if (!lua_checkstack(L, static_cast<int>(args.size()) + 2)) {
    engine::Debug::LogError(kTooManyArguments + std::to_string(args.size()));
    return false;
  }
  for (const std::any& arg : args) domain.PushAny(L, arg);
  return true;
}

std::any CallScript(engine::LuaDomain& domain, int nargs, const std::string& reportHeader) {
  lua_State* L = domain.state();
  engine::LuaFailure failure;
  if (!domain.Call(nargs, 1, &failure)) {
    engine::Debug::LogError(failure.Report(reportHeader));
    return {};
  }
  std::any result = domain.ToAny(L, -1);
  // Popped only after conversion, which reads the value from the stack.
  lua_pop(L, 1);
  return result;
}

}  // namespace vh
