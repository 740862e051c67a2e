#pragma once
// The new-version tip: shown at most once per run when the remote configuration says a new
// version exists. Its template carries the text and any close control.
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class NewVersionTipsWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "NewVersionTipsWindow";
  static constexpr const char* kGroupName = "newversiontips";

  // A tap on it closes the tip; none when the template has no close control.
  engine::Ref<DynamicEventGameObject> CloseButton;

  bool OnCreated(const WindowParams& param) override;

  // The first call of a run sets the flag; only then, with "HasNewVersion" not "0", the tip opens.
  static void Show();
  // A new run (tests).
  static void ResetShown() { sHasShow = false; }

 private:
  void OnCloseClick(engine::PointerEventData&);

  static inline bool sHasShow = false;
};

}  // namespace vh
