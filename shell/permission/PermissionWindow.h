#pragma once
// The rationale window: why the game needs the permission, with a grant and a cancel control.
// Each control answers once and closes the window; the back key counts as cancel.
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class PermissionWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "PermissionWindow";
  static constexpr const char* kUIGroup = "global";

  engine::Ref<DynamicEventGameObject> GrantButton;
  engine::Ref<DynamicEventGameObject> CancelButton;

  // Opens the window on the active stack; null (logged) when it cannot open.
  static PermissionWindow* Show(Action grant, Action cancel);

  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Answer(false); }

 private:
  void Answer(bool grant);

  Action mGrant;
  Action mCancel;
  bool mAnswered = false;
};

}  // namespace vh
