/*
 * Loads the script module into its own Lua domain and serves object creation and static calls from
 * it. Load fetches code and optional symbols from the bundle, prepares a fresh domain and runs the
 * module in it. Only a domain whose module loaded is stored in mAppDomain, so a null mAppDomain is
 * the single sign for no scripts, and the public calls test it before anything else.
 */
#include "core/script/ScriptInstance.h"

#include "core/resources/ResourceManager.h"
#include "core/script/ScriptCall.h"
#include "core/script/ScriptClass.h"
#include "core/script/ScriptLogText.h"
#include "core/script/ScriptPreCode.h"
#include "core/script/bindings/GameBindings.h"
#include "lua.hpp"
#include "platform/assets/TextAsset.h"
#include "platform/log/Debug.h"
#include "platform/script/LuaClasses.h"

namespace vh {

namespace text = script_text;

namespace {

// The chunk name error reports show: the symbols text names the source, else the module.
std::string ChunkName(const std::string& moduleName, const std::shared_ptr<engine::TextAsset>& symbols) {
  if (symbols) {
    // Takes the first line, or the whole text when there is no line break. Trailing blanks are
    // then cut, so "main.lua  " becomes "@main.lua".
    std::string name = symbols->text().substr(0, symbols->text().find_first_of("\r\n"));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    if (!name.empty()) return "@" + name;
  }
  // Lua shows a chunk name after "=" as it stands, while "@" marks a file name.
  return "=" + moduleName;
}

}  // namespace

ScriptInstance::ScriptInstance(const std::string& LogicScriptFilename, bool useHot, int /*debugPort*/,
                               long long memoryLimitBytes)
    : mUseHot(useHot) {
  // With scripts off nothing is loaded and nothing is logged.
  if (!mUseHot) return;
  Load(LogicScriptFilename, memoryLimitBytes);
}

ScriptInstance::~ScriptInstance() = default;

void ScriptInstance::Load(const std::string& moduleName, long long memoryLimitBytes) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  // The group comes through the resource manager, which prefers a verified download.
  std::shared_ptr<engine::TextAsset> code;
  // Symbols only improve the chunk name; a module without them still loads.
  std::shared_ptr<engine::TextAsset> symbols;
  if (resources) {
    resources->LoadAssetBundle(GroupName);
    code = resources->CreateResource<engine::TextAsset>(moduleName + text::kCodeSuffix, GroupName);
    symbols = resources->CreateResource<engine::TextAsset>(moduleName + text::kSymbolsSuffix, GroupName);
    // Pairs with the load above. Both assets are held by shared pointers from here on, and the
    // code text is read further down.
    resources->ReleaseAssetBundle(GroupName);
  }
  // Covers a missing resource manager as well as a missing asset; the load result above is not
  // consulted.
  if (!code) {
    engine::Debug::LogWarning(text::kDllMissingWarning);
    engine::Debug::LogError(text::kDllMissingError + moduleName);
    return;
  }
  // Held locally until the module has run, so an early return destroys the domain. While the
  // module's top level runs, Environment still gives null.
  auto domain = std::make_unique<engine::LuaDomain>(memoryLimitBytes);
  // Shapes and bindings first: the module's top level may already subscribe and call.
  ScriptPreCode::PreCode(*domain);
  OpenGameBindings(*domain);
  engine::LuaFailure failure;
  if (!domain->LoadModule(code->text(), ChunkName(moduleName, symbols), &failure)) {
    engine::Debug::LogError(text::kModuleLoadFailed + failure.Report(moduleName));
    return;  // a module that does not load runs like no module: native code
  }
  mAppDomain = std::move(domain);
}

std::shared_ptr<IScriptClassInterface> ScriptInstance::CreateScriptClass(const std::string& className,
                                                                         const ScriptArgs& paramsList) {
  if (!mAppDomain) return nullptr;
  return std::make_shared<ScriptClass>(mAppDomain.get(), className, paramsList);
}

// Resolves class and function anew on each call, without the cache that ScriptClass keeps. A
// missing class, a missing or private function, or too many arguments gives an empty result.
std::any ScriptInstance::CallStaticFunction(const std::string& className, const std::string& funcName,
                                            const ScriptArgs& paramList) {
  if (!mAppDomain) return {};
  lua_State* L = mAppDomain->state();
  if (!engine::LuaClasses::PushClass(L, className)) {
    engine::Debug::LogError(std::string(text::kClassTypeMissing) + className);
    return {};
  }
  const int argc = static_cast<int>(paramList.size());
  const auto found = engine::LuaClasses::FindMethod(L, -1, funcName, argc, false);
  // Drops the class from under a found function, or from the top when nothing was pushed.
  lua_remove(L, found == engine::LuaClasses::Lookup::Found ? -2 : -1);
  if (found != engine::LuaClasses::Lookup::Found) {
    const char* message =
        found == engine::LuaClasses::Lookup::Private ? text::kPrivateFunction : text::kFunctionMissing;
    engine::Debug::LogError(std::string(message) + funcName + text::kClassLabel + className);
    return {};
  }
  if (!PushScriptArgs(*mAppDomain, paramList)) {
    lua_pop(L, 1);
    return {};
  }
  // No object is pushed for a static function, so the count is that of the parameters alone.
  return CallScript(*mAppDomain, argc, className);
}

}  // namespace vh
