#include "core/script/ScriptRegistration.h"

#include "core/script/ScriptBind.h"
#include "core/script/ScriptBindWindow.h"
#include "core/script/ScriptManager.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterScriptComponents(engine::Registry& registry) {
  registry.Register<ScriptManager>("ScriptManager", {engine::Field("LogicScriptFilename", &ScriptManager::LogicScriptFilename),
                                                     engine::Field("DebugPort", &ScriptManager::DebugPort),
                                                     engine::Field("UseHot", &ScriptManager::UseHot)});
  registry.Register<ScriptBind>("ScriptBind", {engine::Field("ClassName", &ScriptBind::ClassName),
                                               engine::Field("CreateOnStart", &ScriptBind::CreateOnStart),
                                               engine::Field("NeedUpdate", &ScriptBind::NeedUpdate)});
  registry.Register<ScriptBindWindow>("ScriptBindWindow",
                                      {engine::Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                       engine::Field("IsHUD", &WindowBase::IsHUD),
                                       engine::Field("ClassName", &ScriptBindWindow::ClassName),
                                       engine::Field("NeedUpdate", &ScriptBindWindow::NeedUpdate)});
}

}  // namespace vh
