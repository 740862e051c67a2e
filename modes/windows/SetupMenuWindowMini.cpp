/*
 * Turns either button or the back key into one yes-or-no answer for the caller, then closes the
 * window.
 */
#include "modes/windows/SetupMenuWindowMini.h"

#include "platform/object/World.h"

namespace vh {

bool SetupMenuWindowMini::OnCreated(const WindowParams& param) {
  mBackFunc = ParamCallbackAt<ActionBool>(param, 0);
  if (ExitButton) ExitButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SetupMenuWindowMini::OnExitClick));
  if (BackButton) BackButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SetupMenuWindowMini::OnBack));
  return true;
}

void SetupMenuWindowMini::Answer(bool exit) {
  if (mAnswered) return;
  // Set before the callback, so a second tap cannot answer twice.
  mAnswered = true;
  mBackFunc(exit);
  engine::Destroy(gameObject());
}

}  // namespace vh
