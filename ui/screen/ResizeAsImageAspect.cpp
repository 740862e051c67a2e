/*
 * Waits a few frames after enabling, then derives one side of the rect from the other and the
 * sprite's proportions.
 */
#include "ui/screen/ResizeAsImageAspect.h"

#include "platform/object/GameObject.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/RectTransform.h"

namespace vh {

void ResizeAsImageAspect::Awake() { mImage = GetComponent<engine::Image>(); }

void ResizeAsImageAspect::OnEnable() { engine::StartCoroutine(this, ResizeLater()); }

engine::Task ResizeAsImageAspect::ResizeLater() {
  co_await engine::WaitFrames{5};
  Resize();
}

void ResizeAsImageAspect::Resize() {
  engine::Image* image = mImage.get();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!image || !image->sprite() || !rect) return;
  const engine::Rect sprite = image->sprite()->rect;
  // Either side may be the divisor below, so empty sprites are left out.
  if (sprite.width <= 0 || sprite.height <= 0) return;
  const engine::Rect own = rect->rect();
  const engine::Vector2 delta = rect->sizeDelta();
  // A rect 200 wide with a 400 by 300 sprite gets the height 200 * 300 / 400 = 150.
  if (keepWidth) rect->SetSizeDelta({delta.x, own.width * sprite.height / sprite.width});
  else rect->SetSizeDelta({own.height * sprite.width / sprite.height, delta.y});
}

}  // namespace vh
