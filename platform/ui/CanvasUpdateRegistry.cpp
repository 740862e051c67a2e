/*
 * Runs the canvas pass: scale and place the root canvases, rebuild layout, record draw lists, then
 * notify. The order matters, as placement divides by the scale factor and the lists read the rects
 * that layout has settled. Sizes remembered between passes decide which objects hear of a change.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/HookCall.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine {
namespace {

constexpr unsigned kPruneEvery = 600;
unsigned gPass = 0;
bool gUpdating = false;

}  // namespace

std::unordered_map<int, CanvasUpdateRegistry::KnownSize>& CanvasUpdateRegistry::KnownSizesForPass() {
  static std::unordered_map<int, KnownSize> sizes;
  return sizes;
}

unsigned CanvasUpdateRegistry::passNumber() { return gPass; }

bool CanvasUpdateRegistry::IsRebuildingLayout() { return LayoutRebuilder::rebuilding(); }

void CanvasUpdateRegistry::PerformUpdate() {
  if (gUpdating) return;  // a dimension handler forcing an update inside the pass
  gUpdating = true;
  ++gPass;
  static std::vector<Canvas*> roots;  // kept between passes; the pass does not nest
  Canvas::SortedRootCanvases(roots);
  for (Canvas* canvas : roots) {
    if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
    canvas->PlaceOnScreen();
  }
  LayoutRebuilder::RebuildAll();

  std::vector<RectTransform*> resized;
  for (Canvas* canvas : roots) canvas->RebuildDrawList(resized);

  // Told after the walk, so a handler that changes the tree does not disturb it.
  std::vector<Ref<Component>> told;
  // Held by Ref, since one handler may destroy a component still waiting its turn.
  for (RectTransform* rt : resized)
    for (const auto& c : rt->gameObject()->components()) told.emplace_back(c.get());
  for (const auto& ref : told)
    if (Component* c = ref.get(); c && c->gameObject()->activeInHierarchy())
      detail::CallHook([c] { c->OnRectTransformDimensionsChange(); });

  if (gPass % kPruneEvery == 0)
    std::erase_if(KnownSizesForPass(), [](const auto& entry) { return gPass - entry.second.pass > kPruneEvery; });
  // Cleared before the event, so a listener may force another pass, which the dimension handlers
  // above cannot.
  gUpdating = false;
  Canvas::willRenderCanvases().Invoke();
}

}  // namespace engine
