/*
 * Passes taps on to GhostFoundBase, or shows the lock tip in their place while the owning block is
 * locked.
 */
#include "home/ghost/HomeGhostFoundClick.h"

#include "home/scene/HomeMark.h"
#include "home/tips/HomeTipsWindow.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void HomeGhostFoundClick::Start() {
  engine::Ref<HomeGhostFoundClick> self(this);
  DynamicEventGameObject::Get(gameObject())->Click.Add([self](engine::PointerEventData&) {
    if (self) self->OnClick();
  });
}

bool HomeGhostFoundClick::CheckCondition() {
  // From 2, the first call leaves 1 and fails, the second leaves 0 and passes, as do later ones.
  --ClickCount;
  return ClickCount <= 0;
}

void HomeGhostFoundClick::OnClick() {
  HomeBlock* owner = block.get();
  if (owner && owner->IsLock()) {
    HomeTipsWindow::Show(kLockTipTextId, {std::to_string(owner->RequireLevel)}, transform()->position());
    return;
  }
  GhostFoundBase::OnClick();
}

}  // namespace vh
