/*
 * Hides its own object as soon as it awakes when Delay is zero or less; otherwise a coroutine
 * first waits on the real or the game clock and then makes the same HideObject call.
 */
#include "ui/effects/Deactive.h"

#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "ui/effects/ObjectHiding.h"

namespace vh {

void Deactive::Awake() {
  if (Delay > 0) engine::StartCoroutine(this, HideLater());
  else HideObject(*gameObject(), OnlyBehaviour);
}

engine::Task Deactive::HideLater() {
  if (RealTime) co_await engine::WaitForSecondsRealtime(Delay);
  else co_await engine::WaitForSeconds{Delay};
  HideObject(*gameObject(), OnlyBehaviour);
}

}  // namespace vh
