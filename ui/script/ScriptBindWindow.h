#pragma once
// A window whose logic is the script class "ClientScript." + ClassName, made with the window's
// object followed by the window parameters, and told the window's life.
#include <memory>
#include <string>

#include "core/script/IScriptClassInterface.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class ScriptBindWindow : public WindowBase {
 public:
  std::string ClassName;
  bool NeedUpdate = false;

  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override;
  void OnAppearance() override;
  void OnDisappearance() override;
  void Update() override;

  const std::shared_ptr<IScriptClassInterface>& Instance() const { return mScriptClassInstance; }

 private:
  void Tell(const char* method);

  std::shared_ptr<IScriptClassInterface> mScriptClassInstance;
};

}  // namespace vh
