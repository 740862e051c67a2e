#pragma once
// The pause menu of the timed modes: back(false) for Back and the back key, back(true) for Exit;
// the caller decides what exit means.
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class SetupMenuWindowMini : public WindowBase {
 public:
  static constexpr const char* kWindowName = "SetupMenuWindowMini";

  engine::Ref<DynamicEventGameObject> ExitButton;
  engine::Ref<DynamicEventGameObject> BackButton;

  // [ActionBool back].
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Answer(false); }

 private:
  void Answer(bool exit);
  void OnExitClick(engine::PointerEventData&) { Answer(true); }
  void OnBack(engine::PointerEventData&) { Answer(false); }

  ActionBool mBackFunc;
  bool mAnswered = false;
};

}  // namespace vh
