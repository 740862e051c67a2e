// The shop page's look: the arrow hinting at more products below, and its fade-out.
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "player/shop/GlobalNewShopWindow.h"

namespace vh {

void GlobalNewShopWindow::OnValueChanged(engine::Vector2 value) {
  engine::GameObject* arrow = Arrow.get();
  const engine::RectTransform* area = ScrollRect.get();
  const engine::RectTransform* content = ContentRect.get();
  if (!arrow || !area || !content) return;
  // Nothing below to hint at when everything fits.
  const bool taller = content->rect().height > area->rect().height;
  arrow->SetActive(taller && value.y != 0.0f);
}

void GlobalNewShopWindow::DelayDestroy() { engine::StartCoroutine(this, FadeOutAndDestroy()); }

engine::Task GlobalNewShopWindow::FadeOutAndDestroy() {
  double duration = 0.0;
  if (engine::TweenAlpha* tween = RootTweenAlpha.get()) {
    tween->ResetToBeginning();
    tween->PlayReverse();
    duration = tween->duration;
  }
  if (duration > 0.0) co_await engine::WaitForSecondsRealtime(duration);
  engine::Destroy(gameObject());
}

}  // namespace vh
