#pragma once
// Base of the groups that place their children: padding, child alignment, the children that
// take part (active, not ignoring layout) and the totals it reports to its own parent.
#include <vector>

#include "platform/object/TreeVersion.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
 public:
  unsigned uiRoles() const override { return kUiRoleLayoutElement | kUiRoleLayoutController; }

  const RectOffset& padding() const { return mPadding; }
  void SetPadding(RectOffset value) { mPadding = value; TreeVersion::LayoutChangedAt(gameObject()); }
  TextAnchor childAlignment() const { return mChildAlignment; }
  void SetChildAlignment(TextAnchor value) { mChildAlignment = value; TreeVersion::LayoutChangedAt(gameObject()); }

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return mTotalMin[0]; }
  float preferredWidth() const override { return mTotalPreferred[0]; }
  float flexibleWidth() const override { return mTotalFlexible[0]; }
  float minHeight() const override { return mTotalMin[1]; }
  float preferredHeight() const override { return mTotalPreferred[1]; }
  float flexibleHeight() const override { return mTotalFlexible[1]; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  const std::vector<RectTransform*>& rectChildren() const { return mRectChildren; }
  // The child's sizes from the elements gathered at the start of the pass.
  LayoutSizes ChildLayoutSizes(size_t childIndex, int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return mTotalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return mTotalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return mTotalFlexible[axis]; }
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Pins the child to the top-left of this rect and places it along one axis (keeping its size, or setting it).
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor);
  Vector2 ownSize() const;

 private:
  RectOffset mPadding;
  TextAnchor mChildAlignment = TextAnchor::UpperLeft;
  // For the duration of one layout pass: the children taking part and their layout elements
  // (child i owns mElements[mFirstElement[i] .. mFirstElement[i + 1])).
  RectTransform* mRect = nullptr;
  std::vector<RectTransform*> mRectChildren;
  std::vector<ILayoutElement*> mElements;
  std::vector<size_t> mFirstElement;
  float mTotalMin[2] = {0, 0};
  float mTotalPreferred[2] = {0, 0};
  float mTotalFlexible[2] = {0, 0};
};

}  // namespace engine
