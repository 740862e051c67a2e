#pragma once
// Gives a scene or UI object a script object of class "ClientScript." + ClassName, made with
// the object itself as the first constructor argument, and forwards the object's life to it.
#include <memory>
#include <string>

#include "core/script/IScriptClassInterface.h"
#include "platform/object/Component.h"
#include "ui/windows/IScriptBind.h"

namespace vh {

class ScriptBind : public engine::Component, public IScriptBind {
 public:
  std::string ClassName;
  bool CreateOnStart = false;
  bool NeedUpdate = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The object followed by paramsList; nothing when ClassName is empty.
  void OnCreated(const ScriptArgs& paramsList) override;

  const std::shared_ptr<IScriptClassInterface>& Instance() const { return mScriptClassInstance; }

 private:
  std::shared_ptr<IScriptClassInterface> mScriptClassInstance;
};

}  // namespace vh
