#pragma once
// Base of every window: made from a template of a UI bundle on a window stack, given its
// parameter array, told when it becomes or stops being its stack's top, handed the back key,
// and closed by destroying its object.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/ResourceController.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/screen/IWindowRoot.h"
#include "ui/sound/SoundHelper.h"
#include "ui/windows/WindowParams.h"

namespace vh {

class WindowStack;

class WindowBase : public ResourceController, public IWindowRoot {
 public:
  using OnDestroyWindowHandler = engine::Callback<void(engine::GameObject*)>;

  // Raised with the window's object when it is destroyed.
  engine::Delegate<void(engine::GameObject*)> DestroyWindow;
  // Plays clips from the window's own bundle group on the UI sound group; none while no sound
  // manager exists.
  std::shared_ptr<vh::SoundHelper> SoundHelper;
  // The UI sub groups loaded for the window, as the opener gave them; none without.
  std::optional<std::vector<std::string>> SubGroupName;
  // Set on the template.
  bool IsFullScreenWindow = false;
  bool IsHUD = false;

  vh::WindowStack* WindowStack() const { return mWindowStack.get(); }
  // Assigned once; later assignments are ignored while one is set.
  void SetWindowStack(vh::WindowStack* stack);
  const std::string& GroupName() const { return mGroupName; }
  // Also gives the window the UI sound group's helper for that bundle group.
  void SetGroupName(std::string groupName);

  // False when the parameters do not fit the window: the stack then takes it back unopened.
  virtual bool OnCreated(const WindowParams& param);
  virtual void OnClosed() {}
  virtual void OnAppearance() {}
  virtual void OnDisappearance() {}
  // Default: close the window unless it is part of a HUD.
  virtual void OnBackClick();

  // A copy of template uiName of a loaded bundle group, at position zero; takes no reference.
  static engine::GameObject* CreateUI(const std::string& uiName, const std::string& groupName);
  static engine::GameObject* CreateUI(const std::string& uiName, engine::GameObject* parent, const std::string& groupName);
  engine::GameObject* CreateUI(const std::string& uiName, engine::GameObject* parent = nullptr) const;
  // CreateUI, then the object's script binding (if any) receives the parameters.
  engine::GameObject* CreateScriptUI(const std::string& uiName, engine::GameObject* parent,
                                     const WindowParams& paramsList) const;

  void OnDestroy() override;

 private:
  engine::Ref<vh::WindowStack> mWindowStack;
  std::string mGroupName;
};

}  // namespace vh
