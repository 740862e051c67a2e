/*
 * Creates the script object on request or at Start, then passes Update and OnDestroy on to it by
 * function name. Until a script object exists, both calls do nothing.
 */
#include "ui/script/ScriptBind.h"

#include "core/script/ScriptLogText.h"
#include "core/script/ScriptManager.h"
#include "platform/object/GameObject.h"

namespace vh {

namespace text = script_text;

void ScriptBind::Start() {
  if (CreateOnStart) OnCreated({});
}

void ScriptBind::OnCreated(const ScriptArgs& paramsList) {
  if (ClassName.empty()) return;
  ScriptManager* manager = ScriptManager::GetSingleton();
  ScriptInstance* instance = manager ? manager->DefaultScriptInstance() : nullptr;
  if (!instance) return;
  ScriptArgs args;
  // One extra place for the game object, which goes ahead of the parameters: two parameters make
  // three arguments.
  args.reserve(paramsList.size() + 1);
  args.emplace_back(gameObject());
  args.insert(args.end(), paramsList.begin(), paramsList.end());
  mScriptClassInstance = instance->CreateScriptClass(text::kClassPrefix + ClassName, args);
}

void ScriptBind::Update() {
  if (NeedUpdate && mScriptClassInstance) mScriptClassInstance->CallInstanceFunction(text::kUpdate, {});
}

void ScriptBind::OnDestroy() {
  if (mScriptClassInstance) mScriptClassInstance->CallInstanceFunction(text::kOnDestroy, {});
}

}  // namespace vh
