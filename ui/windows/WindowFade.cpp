#include "ui/windows/WindowFade.h"

#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"

namespace vh {

engine::Task FadeOutAndDestroy(WindowBase* window, engine::TweenAlpha* tween) {
  float duration = 0.0f;
  if (tween) {
    tween->ResetToBeginning();
    tween->PlayReverse();
    duration = tween->duration;
  }
  co_await engine::WaitForSecondsRealtime(duration);
  engine::Destroy(window->gameObject());
}

}  // namespace vh
