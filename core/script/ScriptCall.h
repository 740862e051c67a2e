#pragma once
// Calls into a domain as the host does: arguments from an argument array, one result, and a
// failure report (headed by the class's full name) instead of a failure reaching the caller.
#include <any>
#include <string>

#include "core/script/IScriptClassInterface.h"

namespace vh {

inline constexpr const char* kTooManyArguments = "too many arguments for a script call: ";

// False (logged, nothing pushed) when the stack cannot take them.
bool PushScriptArgs(engine::LuaDomain& domain, const ScriptArgs& args);
// The function and nargs arguments are on the stack; they are consumed.
std::any CallScript(engine::LuaDomain& domain, int nargs, const std::string& reportHeader);

}  // namespace vh
