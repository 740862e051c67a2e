#include "ui/screen/ContentSizeFitterEx.h"

#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace vh {

// The toolkit's layout pass runs every registered controller each frame, so registering is
// all that marking for a rebuild needs.
void ContentSizeFitterEx::OnEnable() { engine::LayoutRebuilder::Register(this, this); }

void ContentSizeFitterEx::OnDisable() { engine::LayoutRebuilder::Unregister(this); }

void ContentSizeFitterEx::OnRectTransformDimensionsChange() { engine::Debug::Log(gameObject()->name()); }

void ContentSizeFitterEx::HandleSelfFittingAlongAxis(int axis) {
  const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
  engine::RectTransform* rect = rectTransform();
  if (mode == FitMode::Unconstrained || !rect) return;
  const float size = mode == FitMode::MinSize ? engine::LayoutUtility::GetMinSize(*rect, axis)
                                              : engine::LayoutUtility::GetPreferredSize(*rect, axis);
  engine::LayoutUtility::SetSizeWithCurrentAnchors(*rect, axis, size);
}

}  // namespace vh
