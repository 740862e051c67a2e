/*
 * Lays children out in a line, with one pair of routines serving both directions. CalcAlongAxis
 * totals the children's minimum, preferred and flexible sizes. SetChildrenAlongAxis reads those
 * totals back to share out the real size, so it must follow CalcAlongAxis for the same axis. Both
 * take sizes from ChildSizes and apply scale alike, which keeps the totals and the placement in
 * agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(size_t index, int axis) const {
  LayoutSizes s;
  // A child whose size is not controlled counts with its present size as both minimum and
  // preferred.
  if (!mControl[axis]) {
    s.min = AxisOf(rectChildren()[index]->sizeDelta(), axis);
    s.preferred = s.min;
    s.flexible = 0;
  } else {
    s = ChildLayoutSizes(index, axis);
  }
  // A weight of at least 1 gives every child a share of spare room; a larger weight of its own is
  // kept.
  if (mForceExpand[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  auto combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True across the line: a column on axis 0 or a row on axis 1. Sizes then combine by maximum
  // instead of by sum.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = children[i];
    LayoutSizes s = ChildSizes(i, axis);
    float scale = mScale[axis] ? AxisOf(child->localScale(), axis) : 1.0f;
    s.min *= scale;
    s.preferred *= scale;
    s.flexible *= scale;
    if (alongOtherAxis) {
      totalMin = std::max(s.min + combinedPadding, totalMin);
      totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + mSpacing;
      totalPreferred += s.preferred + mSpacing;
      totalFlexible += s.flexible;
    }
  }
  // Every child added a spacing, so the last one comes off: 50 and 80 with spacing 10 and padding
  // 20 total 150.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= mSpacing;
    totalPreferred -= mSpacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = AxisOf(ownSize(), axis);
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  const std::vector<RectTransform*>& children = rectChildren();
  size_t count = children.size();
  auto combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());

  if (alongOtherAxis) {
    float inner = size - combinedPadding;
    for (size_t k = 0; k < count; ++k) {
      size_t i = mReverse ? count - 1 - k : k;
      RectTransform* child = children[i];
      LayoutSizes s = ChildSizes(i, axis);
      float scale = mScale[axis] ? AxisOf(child->localScale(), axis) : 1.0f;
      // Fills the inner size only when flexible. With inner 180, minimum 50 and preferred 100, a
      // rigid child gets 100 and a flexible one 180; with inner 30 both keep 50 and overflow. The
      // inner max keeps the clamp's bounds in order.
      float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
      float start = GetStartOffset(axis, required * scale);
      if (mControl[axis]) {
        SetChildAlongAxis(*child, axis, start, required, scale);
      } else {
        float offsetInCell = (required - AxisOf(child->sizeDelta(), axis)) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  auto pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float flexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // With nothing flexible, the surplus moves the whole line by its alignment. Otherwise it is
    // split by weight: a surplus of 60 over a total of 3 gives 20 per unit.
    if (GetTotalFlexibleSize(axis) == 0) pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
    else if (GetTotalFlexibleSize(axis) > 0) flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Too little room shrinks all children by the same fraction: minimum 100, preferred 200 and size
  // 150 give 0.5, so a child of 40 to 80 gets 60. Equal totals would divide by zero.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (size_t k = 0; k < count; ++k) {
    size_t i = mReverse ? count - 1 - k : k;
    RectTransform* child = children[i];
    LayoutSizes s = ChildSizes(i, axis);
    float scale = mScale[axis] ? AxisOf(child->localScale(), axis) : 1.0f;
    float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    if (mControl[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize, scale);
    } else {
      // An uncontrolled child keeps its size and is aligned in its slot: 40 wide in a slot of 100
      // at alignment 0.5 moves by 30.
      float offsetInCell = (childSize - AxisOf(child->sizeDelta(), axis)) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell, scale);
    }
    pos += childSize * scale + mSpacing;
  }
}

}  // namespace engine
