/*
 * Supplies the settings and the shared measuring and placing routines for row and column groups,
 * which derived classes call with their direction. Each setter reports a layout change at the
 * object, whether or not the value differs.
 */
#pragma once
// Children in one row or column: spacing, and whether the group sets the children's sizes
// (control), stretches them into spare room (force expand) and counts their scale.
#include "platform/object/TreeVersion.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutUtility.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return mSpacing; }
  void SetSpacing(float value) { mSpacing = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool childForceExpandWidth() const { return mForceExpand[0]; }
  void SetChildForceExpandWidth(bool value) { mForceExpand[0] = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool childForceExpandHeight() const { return mForceExpand[1]; }
  void SetChildForceExpandHeight(bool value) { mForceExpand[1] = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool childControlWidth() const { return mControl[0]; }
  void SetChildControlWidth(bool value) { mControl[0] = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool childControlHeight() const { return mControl[1]; }
  void SetChildControlHeight(bool value) { mControl[1] = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool childScaleWidth() const { return mScale[0]; }
  void SetChildScaleWidth(bool value) { mScale[0] = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool childScaleHeight() const { return mScale[1]; }
  void SetChildScaleHeight(bool value) { mScale[1] = value; TreeVersion::LayoutChangedAt(gameObject()); }
  // Places the last child first.
  bool reverseArrangement() const { return mReverse; }
  void SetReverseArrangement(bool value) { mReverse = value; TreeVersion::LayoutChangedAt(gameObject()); }

 protected:
  // Stores the group's totals for the axis. The flag tells the direction of the line, so the same
  // axis can run along it or across it.
  void CalcAlongAxis(int axis, bool isVertical);
  // Needs the totals CalcAlongAxis stored for this axis, and the same isVertical value.
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  // Unscaled sizes of one child, after the control and force expand settings; callers apply the
  // scale.
  LayoutSizes ChildSizes(size_t index, int axis) const;

  float mSpacing = 0;
  // In these pairs index 0 is width and 1 is height, matching the axis argument.
  bool mForceExpand[2] = {true, true};
  bool mControl[2] = {true, true};
  bool mScale[2] = {false, false};
  bool mReverse = false;
};

}  // namespace engine
