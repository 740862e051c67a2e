#pragma once
// A script object as the game sees it: members reached by name. Results are empty when the
// member is missing or the call failed (both logged).
#include <any>
#include <string>

#include "platform/script/LuaDomain.h"

namespace vh {

using ScriptArgs = engine::ScriptArgs;

class IScriptClassInterface {
 public:
  virtual ~IScriptClassInterface() = default;
  virtual std::any CallInstanceFunction(const std::string& funcName, const ScriptArgs& paramList) = 0;
  virtual void SetMemberValue(const std::string& name, const std::any& val) = 0;
  virtual std::any GetMemberValue(const std::string& name) = 0;
  virtual void RegisterEvent(const std::string& eventName, const ScriptArgs& paramList) = 0;
  virtual void UnregisterEvent(const std::string& eventName, const ScriptArgs& paramList) = 0;
  virtual void SetPropertyValue(const std::string& propName, const ScriptArgs& paramList) = 0;
  virtual std::any GetPropertyValue(const std::string& propName) = 0;
};

}  // namespace vh
