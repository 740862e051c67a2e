#pragma once
// Sizes its own rect to the minimum or preferred size of the layout elements on its object
// (a layout group, a text), for example a list's content.
#include "platform/object/TreeVersion.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  unsigned uiRoles() const override { return kUiRoleLayoutController; }

  FitMode horizontalFit() const { return mFit[0]; }
  void SetHorizontalFit(FitMode mode) { mFit[0] = mode; TreeVersion::LayoutChangedAt(gameObject()); }
  FitMode verticalFit() const { return mFit[1]; }
  void SetVerticalFit(FitMode mode) { mFit[1] = mode; TreeVersion::LayoutChangedAt(gameObject()); }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool controlsOwnSize() const override { return true; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
  FitMode mFit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
