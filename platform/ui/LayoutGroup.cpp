/*
 * Gathers the children that take part in a group's layout and offers derived groups the arithmetic
 * for measuring and placing them. The horizontal input step fills the child and element lists, and
 * the later steps of the pass read them, so it has to run first. Enabling and disabling the
 * component adds it to and removes it from LayoutRebuilder's list.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/object/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this, this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  mRect = rectTransform();
  mRectChildren.clear();
  mElements.clear();
  // Starts with one boundary at 0 and gains one per accepted child: children with 2 and 1 elements
  // give {0, 2, 3}, so child 1 owns the range from 2 to 3.
  mFirstElement.assign(1, 0);
  for (const auto& child : gameObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    auto* rt = RectTransform::Of(child->transform());
    if (!rt) continue;
    size_t mark = mElements.size();
    if (!LayoutUtility::CollectElements(*rt, mElements)) {
      // CollectElements has already appended this child's elements when it answers false, so they
      // are cut off again to keep the ranges aligned with mRectChildren.
      mElements.resize(mark);
      continue;
    }
    mRectChildren.push_back(rt);
    mFirstElement.push_back(mElements.size());
  }
}

LayoutSizes LayoutGroup::ChildLayoutSizes(size_t i, int axis) const {
  std::span<ILayoutElement* const> all(mElements);
  return LayoutUtility::GetSizes(all.subspan(mFirstElement[i], mFirstElement[i + 1] - mFirstElement[i]), axis);
}

Vector2 LayoutGroup::ownSize() const { return (mRect ? mRect : rectTransform())->rect().size(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  mTotalMin[axis] = totalMin;
  mTotalPreferred[axis] = totalPreferred;
  mTotalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? TextAnchorX(mChildAlignment) : TextAnchorYFromTop(mChildAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding +
                   static_cast<float>(axis == 0 ? mPadding.horizontal() : mPadding.vertical());
  Vector2 size = ownSize();
  float available = axis == 0 ? size.x : size.y;
  float surplus = available - required;
  // With width 100, left and right padding 10, required space 50 and alignment 0.5, the surplus is
  // 30 and the start 10 + 15 = 25. Children that need too much space make the surplus negative,
  // which moves the start back unless the alignment is 0.
  return static_cast<float>(axis == 0 ? mPadding.left : mPadding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
  float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
  SetChildAlongAxis(child, axis, pos, size, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  Vector2 delta = child.sizeDelta();
  Vector2 anchored = child.anchoredPosition();
  Vector2 pivot = child.pivot();
  if (axis == 0) {
    delta.x = size;
    anchored.x = pos + size * pivot.x * scaleFactor;
  } else {
    delta.y = size;
    // Positions count down from the top while anchored y grows upward, hence the minus signs: pos
    // 10, size 20, pivot 0.5 and scale 1 give -20. The scale affects only the distance to the
    // pivot, not the stored size.
    anchored.y = -pos - size * (1.0f - pivot.y) * scaleFactor;
  }
  child.SetSizeDelta(delta);
  child.SetAnchoredPosition(anchored);
}

}  // namespace engine
