/*
 * Registers the script manager as a component type with four of its public fields. The quoted
 * names are what the registry knows them by, so renaming a C++ member alone leaves those names
 * unchanged.
 */
#include "core/script/ScriptRegistration.h"

#include "core/script/ScriptManager.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterScriptComponents(engine::Registry& registry) {
  registry.Register<ScriptManager>("ScriptManager", {engine::Field("LogicScriptFilename", &ScriptManager::LogicScriptFilename),
                                                     engine::Field("DebugPort", &ScriptManager::DebugPort),
                                                     engine::Field("UseHot", &ScriptManager::UseHot),
                                                     engine::Field("ScriptMemoryLimitMB", &ScriptManager::ScriptMemoryLimitMB)});
}

}  // namespace vh
