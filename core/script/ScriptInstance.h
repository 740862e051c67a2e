#pragma once
// The game's script domain: loads the module from bundle group "il" at start-up and makes
// script objects by class name. With scripts off, or without the module, there is no domain
// and every script object is none.
#include <memory>
#include <string>

#include "core/script/IScriptClassInterface.h"
#include "platform/script/LuaDomain.h"

namespace vh {

class ScriptInstance {
 public:
  static constexpr const char* GroupName = "il";

  // debugPort is kept for the start scene's value; no debugging listener is opened. The domain
  // holds at most memoryLimitBytes.
  ScriptInstance(const std::string& LogicScriptFilename, bool useHot, int debugPort,
                 long long memoryLimitBytes = engine::LuaDomain::kDefaultMemoryLimit);
  ~ScriptInstance();

  // None when scripts are off; otherwise a new script object (inert when the class is missing).
  std::shared_ptr<IScriptClassInterface> CreateScriptClass(const std::string& className, const ScriptArgs& paramsList);
  std::any CallStaticFunction(const std::string& className, const std::string& funcName, const ScriptArgs& paramList);

  engine::LuaDomain* Environment() const { return mAppDomain.get(); }

 private:
  void Load(const std::string& moduleName, long long memoryLimitBytes);

  std::unique_ptr<engine::LuaDomain> mAppDomain;
  bool mUseHot;
};

}  // namespace vh
