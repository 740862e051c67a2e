#pragma once
// The size a rect asks for, combined from the layout elements on its object: per property the
// element of highest priority that has a value (>= 0) wins, ties go to the larger value.
#include <span>

#include "platform/object/RectTransform.h"

namespace engine {

class ILayoutElement;

struct LayoutSizes {
  float min = 0;
  float preferred = 0;  // never below min
  float flexible = 0;
};

namespace LayoutUtility {

// axis 0 = width, 1 = height.
LayoutSizes GetSizes(const RectTransform& rect, int axis);
// The same from elements gathered beforehand (the active, enabled ones of one object).
LayoutSizes GetSizes(std::span<ILayoutElement* const> elements, int axis);
// Appends the object's active, enabled elements; false when one of them ignores layout.
bool CollectElements(const RectTransform& rect, std::vector<ILayoutElement*>& out);
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// Whether an enabled element on the object takes it out of its parent's layout.
bool IgnoresLayout(const RectTransform& rect);
// Sets the size along an axis keeping the anchors (size change = size - the anchors' span).
void SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size);

}  // namespace LayoutUtility
}  // namespace engine
