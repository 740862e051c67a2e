#pragma once
// Calls into a domain as the host does: arguments from an argument array, one result, and a
// failure report (headed by the class's full name) instead of a failure reaching the caller.
#include <any>
#include <string>

#include "core/script/IScriptClassInterface.h"

namespace vh {

void PushScriptArgs(engine::LuaDomain& domain, const ScriptArgs& args);
// The function and nargs arguments are on the stack; they are consumed.
std::any CallScript(engine::LuaDomain& domain, int nargs, const std::string& reportHeader);

}  // namespace vh
