/*
 * Puts the two script-bound components and their fields in the registry and adds OpenWindowBinding
 * to the game binding openers.
 */
#include "ui/script/UiScriptRegistration.h"

#include "core/script/bindings/GameBindings.h"
#include "platform/reflect/Registry.h"
#include "ui/script/ScriptBind.h"
#include "ui/script/ScriptBindWindow.h"
#include "ui/script/WindowBinding.h"

namespace vh {

void RegisterUiScriptComponents(engine::Registry& registry) {
  registry.Register<ScriptBind>("ScriptBind", {engine::Field("ClassName", &ScriptBind::ClassName),
                                               engine::Field("CreateOnStart", &ScriptBind::CreateOnStart),
                                               engine::Field("NeedUpdate", &ScriptBind::NeedUpdate)});
  // The first two fields are declared in WindowBase and are listed through it, next to the
  // window's own two.
  registry.Register<ScriptBindWindow>("ScriptBindWindow",
                                      {engine::Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                       engine::Field("IsHUD", &WindowBase::IsHUD),
                                       engine::Field("ClassName", &ScriptBindWindow::ClassName),
                                       engine::Field("NeedUpdate", &ScriptBindWindow::NeedUpdate)});
  // Just the function's address is handed over; it needs a LuaDomain, which this function does not
  // have.
  AddGameBindingOpener(&OpenWindowBinding);
}

}  // namespace vh
