/*
 * Creates the script object while the window is being created and sends the later window calls
 * through Tell, which drops them when there is no script object.
 */
#include "ui/script/ScriptBindWindow.h"

#include "core/script/ScriptLogText.h"
#include "core/script/ScriptManager.h"

namespace vh {

namespace text = script_text;

bool ScriptBindWindow::OnCreated(const WindowParams& param) {
  // True is returned here and below even when no script object is made, so a missing class name or
  // script instance does not count as a failed creation.
  if (ClassName.empty()) return true;
  ScriptManager* manager = ScriptManager::GetSingleton();
  ScriptInstance* instance = manager ? manager->DefaultScriptInstance() : nullptr;
  if (!instance) return true;
  ScriptArgs args;
  args.reserve(param.size() + 1);
  args.emplace_back(gameObject());
  args.insert(args.end(), param.begin(), param.end());
  mScriptClassInstance = instance->CreateScriptClass(text::kClassPrefix + ClassName, args);
  return true;
}

void ScriptBindWindow::Tell(const char* method) {
  if (mScriptClassInstance) mScriptClassInstance->CallInstanceFunction(method, {});
}

void ScriptBindWindow::OnClosed() { Tell(text::kOnClosed); }
void ScriptBindWindow::OnAppearance() { Tell(text::kOnAppearance); }
void ScriptBindWindow::OnDisappearance() { Tell(text::kOnDisappearance); }

void ScriptBindWindow::Update() {
  if (NeedUpdate) Tell(text::kUpdate);
}

}  // namespace vh
