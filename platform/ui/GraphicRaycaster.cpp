/*
 * Hit-tests a screen point against the draw list of the root canvas and keeps a list of the
 * enabled raycasters. Raycast turns the point into a ray, walks the recorded items from last drawn
 * to first, and drops an item at its first failed test. Geometry comes from the draw item, while
 * the raycast target flag and enabled state are read live from the graphic.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {
namespace {

std::vector<GraphicRaycaster*>& Enabled() {
  static std::vector<GraphicRaycaster*> raycasters;
  return raycasters;
}

}  // namespace

const std::vector<GraphicRaycaster*>& GraphicRaycaster::all() { return Enabled(); }

void GraphicRaycaster::OnEnable() { Enabled().push_back(this); }
void GraphicRaycaster::OnDisable() { std::erase(Enabled(), this); }

Canvas* GraphicRaycaster::canvas() const {
  auto* own = GetComponent<Canvas>();
  return own ? own->rootCanvas() : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* root = canvas();
  if (!root || !root->isActiveAndEnabled()) return;
  const CanvasDrawList& list = root->drawList();
  Camera* camera = eventCamera();
  Vector2 point = eventData.position;
  Ray ray = RectTransformUtility::ScreenPointToRay(camera, point);
  // Counts down with an unsigned index: the test compares before decrementing, so item 0 is
  // visited and an empty list ends at once.
  for (size_t i = list.items.size(); i-- > 0;) {
    const DrawItem& item = list.items[i];
    // The screen bounds are a cheap first filter; a rotated rect fills only part of them, so the
    // plane test below decides.
    if (!RectTransformUtility::RectContainsInclusive(item.screenBounds, point)) continue;
    // The graphic can be gone or disabled since the list was recorded.
    Graphic* g = item.graphic.get();
    if (!g || !g->raycastTarget() || !item.blocksRaycasts || !g->isActiveAndEnabled()) continue;
    // A graphic facing along the ray gives a positive product. Turned half round it gives a
    // negative one, and edge-on gives 0; both are skipped.
    if (mIgnoreReversed && Vector3::Dot(item.forward, ray.direction) <= 0) continue;
    Vector2 local;
    if (!RectTransformUtility::RayToLocalPlanePoint(item.worldToLocal, ray, local)) continue;
    if (!RectTransformUtility::RectContainsInclusive(item.localRect, local)) continue;
    if (!list.PassesClip(item.clip, ray)) continue;
    if (!g->Raycast(point, camera)) continue;
    RaycastResult hit;
    hit.gameObject = g->gameObject();
    hit.module = this;
    hit.depth = static_cast<int>(i);
    hit.sortingOrder = root->sortingOrder();
    hit.overlay = root->isOverlay();
    hit.screenPosition = point;
    Matrix4x4 toWorld = item.worldToLocal.inverse();
    hit.worldPosition = toWorld.MultiplyPoint(local);
    // Measured along the ray: origin z -10, direction (0, 0, 1) and a hit at z 5 give 15.
    hit.distance = Vector3::Dot(hit.worldPosition - ray.origin, ray.direction);
    results.push_back(hit);
  }
}

}  // namespace engine
