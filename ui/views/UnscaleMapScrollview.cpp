/*
 * Applies the inverse scale after reparenting and, while Always is set, on each update.
 */
#include "ui/views/UnscaleMapScrollview.h"

#include "platform/object/GameObject.h"

namespace vh {

void UnscaleMapScrollview::OnTransformParentChanged() {
  // An assigned view is kept, even under a new parent.
  if (!ParentMapScrollView) ParentMapScrollView = GetComponentInParent<MapScrollView>();
  ApplyScale();
}

void UnscaleMapScrollview::Update() {
  if (Always) ApplyScale();
}

void UnscaleMapScrollview::ApplyScale() {
  MapScrollView* map = ParentMapScrollView.get();
  engine::RectTransform* content = map ? map->content() : nullptr;
  if (!content) return;
  engine::Vector3 c = content->localScale();
  if (c.x == 0 || c.y == 0) return;  // a collapsed map has no inverse
  // Content at 2 gives 0.5, a product of 1.
  transform()->SetLocalScale({1 / c.x, 1 / c.y, c.z});
}

}  // namespace vh
