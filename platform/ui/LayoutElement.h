/*
 * Holds layout numbers set by hand on an object, for the layout code that collects the elements
 * there. Every setter stores its value and then reports the change at its object, without
 * comparing old and new, so writing the same number again still reports a change.
 */
#pragma once
// Sizes set by hand for the layout group around an object; -1 = no preference.
#include "platform/object/TreeVersion.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement {
 public:
  unsigned uiRoles() const override { return kUiRoleLayoutElement; }

  // Being true leaves the object out of LayoutGroup's child list, yet its sizes still count when
  // LayoutUtility::GetSizes is asked about the rect itself.
  bool ignoreLayout() const override { return mIgnoreLayout; }
  void SetIgnoreLayout(bool value) { mIgnoreLayout = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float minWidth() const override { return mMinWidth; }
  void SetMinWidth(float value) { mMinWidth = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float minHeight() const override { return mMinHeight; }
  void SetMinHeight(float value) { mMinHeight = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float preferredWidth() const override { return mPreferredWidth; }
  void SetPreferredWidth(float value) { mPreferredWidth = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float preferredHeight() const override { return mPreferredHeight; }
  void SetPreferredHeight(float value) { mPreferredHeight = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float flexibleWidth() const override { return mFlexibleWidth; }
  void SetFlexibleWidth(float value) { mFlexibleWidth = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float flexibleHeight() const override { return mFlexibleHeight; }
  void SetFlexibleHeight(float value) { mFlexibleHeight = value; TreeVersion::LayoutChangedAt(gameObject()); }
  int layoutPriority() const override { return mLayoutPriority; }
  void SetLayoutPriority(int value) { mLayoutPriority = value; TreeVersion::LayoutChangedAt(gameObject()); }

 private:
  bool mIgnoreLayout = false;
  // LayoutUtility skips negative values, so -1 lets other elements on the object decide, while 0
  // is a real request for no space.
  float mMinWidth = -1, mMinHeight = -1;
  float mPreferredWidth = -1, mPreferredHeight = -1;
  float mFlexibleWidth = -1, mFlexibleHeight = -1;
  // Compared separately for each property: a higher priority wins even with a smaller value, but
  // not where its value is negative.
  int mLayoutPriority = 1;
};

}  // namespace engine
