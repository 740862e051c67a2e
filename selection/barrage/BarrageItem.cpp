/*
 * Moves one comment across the screen: Begin places it and starts Fly, which waits, shifts it each
 * frame and finally destroys the whole object.
 */
#include "selection/barrage/BarrageItem.h"

#include "platform/loop/Time.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void BarrageItem::Begin(float lane, float delay, float speed, int textId) {
  if (Text) Text->SetTextId(textId);
  mSpeed = speed;
  auto* rect = Text ? dynamic_cast<engine::RectTransform*>(Text->gameObject()->transform()) : nullptr;
  if (rect) rect->SetAnchoredPosition({UIUtility::UIReferenceWidth(), lane});
  engine::StartCoroutine(this, Fly(delay));
}

engine::Task BarrageItem::Fly(float delay) {
  co_await engine::WaitForSeconds{delay};
  // Looked up after the delay, since the text may have gone meanwhile; without it the item is
  // destroyed at once.
  auto* rect = Text ? dynamic_cast<engine::RectTransform*>(Text->gameObject()->transform()) : nullptr;
  while (rect) {
    engine::Vector2 at = rect->anchoredPosition();
    at.x -= engine::Time::deltaTime() * mSpeed;
    rect->SetAnchoredPosition(at);
    // A text 200 wide is finished once its x reaches -200.
    if (at.x <= -rect->rect().width) break;
    co_await engine::NextFrame{};
  }
  engine::Destroy(gameObject());
}

}  // namespace vh
