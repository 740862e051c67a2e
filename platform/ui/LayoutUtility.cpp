/*
 * Works out the minimum, preferred and flexible size of a rect from the layout elements on its
 * object. Both forms of GetSizes feed elements through the same picking rules: one walks the
 * components directly, the other takes a list CollectElements gathered earlier, so a group can ask
 * for both axes without walking again.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/ILayoutElement.h"

namespace engine::LayoutUtility {
namespace {

struct Pick {
  float value;
  int priority = -2147483647;
  bool any = false;
  void Offer(float v, int p) {
    // A negative value returns before the priority is raised, so an element without a preference
    // can't block a lower one. Offers of 50 at priority 0, then 30 and 40 at priority 1, leave 50,
    // 30 and finally 40.
    if (v < 0 || p < priority) return;
    if (!any || p > priority || v > value) value = v;
    priority = p;
    any = true;
  }
};

// A rect's sizes come from its active layout elements, the highest priority winning.
struct SizePicks {
  Pick min{0}, preferred{0}, flexible{0};
  void Offer(ILayoutElement* e, int axis) {
    int p = e->layoutPriority();
    if (axis == 0) {
      min.Offer(e->minWidth(), p);
      preferred.Offer(e->preferredWidth(), p);
      flexible.Offer(e->flexibleWidth(), p);
    } else {
      min.Offer(e->minHeight(), p);
      preferred.Offer(e->preferredHeight(), p);
      flexible.Offer(e->flexibleHeight(), p);
    }
  }
  LayoutSizes Result() const {
    LayoutSizes out{min.value, preferred.value, flexible.value};
    // The two are picked independently and may come from different elements: min 80 with preferred
    // 50 reports a preferred size of 80.
    out.preferred = std::max(out.min, out.preferred);
    return out;
  }
};

// Walks the rect's active layout elements in place: asked every layout pass, so no list is built.
template <typename Visit>
void ForEachElement(const RectTransform& rect, Visit&& visit) {
  for (const auto& c : rect.gameObject()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (e && c->isActiveAndEnabled()) visit(e);
  }
}

}  // namespace

LayoutSizes GetSizes(const RectTransform& rect, int axis) {
  SizePicks picks;
  ForEachElement(rect, [&](ILayoutElement* e) { picks.Offer(e, axis); });
  return picks.Result();
}

bool CollectElements(const RectTransform& rect, std::vector<ILayoutElement*>& out) {
  bool takesPart = true;
  ForEachElement(rect, [&](ILayoutElement* e) {
    out.push_back(e);
    // Elements are appended even after one ignores layout, so a caller that gets false has to trim
    // the list itself.
    takesPart = takesPart && !e->ignoreLayout();
  });
  return takesPart;
}

LayoutSizes GetSizes(std::span<ILayoutElement* const> elements, int axis) {
  SizePicks picks;
  for (ILayoutElement* e : elements) picks.Offer(e, axis);
  return picks.Result();
}

// Each of these three computes all three sizes and returns one; a caller needing several does less
// work with GetSizes.
float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
float GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }
float GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

bool IgnoresLayout(const RectTransform& rect) {
  bool ignores = false;
  ForEachElement(rect, [&](ILayoutElement* e) { ignores = ignores || e->ignoreLayout(); });
  return ignores;
}

void SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size) {
  Vector2 parentSize;
  if (auto* up = RectTransform::Of(rect.parent())) parentSize = up->rect().size();
  Vector2 span = rect.anchorMax() - rect.anchorMin();
  Vector2 delta = rect.sizeDelta();
  // The anchors already contribute their share of the parent: for parent width 200, anchors at
  // 0.25 and 0.75 and a wanted size of 120, the delta is 120 - 100 = 20. With both anchors at one
  // point, the delta is the size itself.
  if (axis == 0) delta.x = size - parentSize.x * span.x;
  else delta.y = size - parentSize.y * span.y;
  rect.SetSizeDelta(delta);
}

}  // namespace engine::LayoutUtility
