#pragma once
// One script object of a named class. A class that is missing, or whose constructor cannot run,
// leaves an inert object: every later call gives nothing and logs nothing further.
#include <string>
#include <vector>

#include "core/script/IScriptClassInterface.h"
#include "platform/script/LuaRef.h"

namespace vh {

class ScriptClass final : public IScriptClassInterface {
 public:
  ScriptClass(engine::LuaDomain* appDomain, const std::string& className, const ScriptArgs& paramList);

  std::any CallInstanceFunction(const std::string& funcName, const ScriptArgs& paramList) override;
  void SetMemberValue(const std::string& name, const std::any& val) override;
  std::any GetMemberValue(const std::string& name) override;
  void RegisterEvent(const std::string& eventName, const ScriptArgs& paramList) override;
  void UnregisterEvent(const std::string& eventName, const ScriptArgs& paramList) override;
  void SetPropertyValue(const std::string& propName, const ScriptArgs& paramList) override;
  std::any GetPropertyValue(const std::string& propName) override;

  const engine::LuaRef& ClassType() const { return mClassType; }
  const engine::LuaRef& ClassInstance() const { return mClassInstance; }

 private:
  // The domain while the object is usable, else null.
  engine::LuaDomain* Live() const;
  bool Construct(engine::LuaDomain& domain, const ScriptArgs& paramList);
  void LogMemberError(const char* text, const std::string& name) const;
  // Only fields the class declares are reachable by name; others are logged.
  bool DeclaresField(lua_State* L, const std::string& name) const;
  // Pushes the method for that name and argument count, or logs why there is none.
  bool PushMethod(engine::LuaDomain& domain, const std::string& funcName, int argc);

  // Methods found before: the module is loaded once, so a class's methods stay what they were
  // (the frame's "Update" calls skip the lookup through the class chain).
  struct FoundMethod {
    std::string name;
    int argc;
    engine::LuaRef function;
  };
  std::vector<FoundMethod> mFoundMethods;

  engine::LuaRef mClassType;
  engine::LuaDomain* mAppDomain;
  engine::LuaRef mClassInstance;
  std::string mClassName;
};

}  // namespace vh
