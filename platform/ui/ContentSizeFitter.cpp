/*
 * Stays registered with LayoutRebuilder from OnEnable to OnDisable. Fit then handles one axis at a
 * time, measuring the rect through LayoutUtility and writing the minimum or preferred size back;
 * an Unconstrained axis is left untouched.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this, this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = mFit[axis];
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  LayoutSizes sizes = LayoutUtility::GetSizes(*rt, axis);
  LayoutUtility::SetSizeWithCurrentAnchors(*rt, axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace engine
