#include "ui/windows/WindowFade.h"

#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"

namespace vh {

engine::Task FadeOutAndDestroy(WindowBase* window, engine::TweenAlpha* tween) {
  float duration = 0.0f;
  if (tween) {
    // From the beginning of the reverse run, the tween's end value: resetting while the tween
    // still points forward would put it at its start, and the box would vanish at once.
    tween->SetTweenFactor(1.0f);
    tween->PlayReverse();
    duration = tween->duration;
  }
  co_await engine::WaitForSecondsRealtime(duration);
  engine::Destroy(window->gameObject());
}

}  // namespace vh
