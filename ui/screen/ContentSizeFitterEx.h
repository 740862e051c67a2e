#pragma once
// Sizes its rect along each axis to its layout's minimum or preferred size, and logs its
// object's name whenever the rect's size changes.
#include "platform/ui/ILayoutController.h"
#include "platform/ui/UIBehaviour.h"

namespace vh {

class ContentSizeFitterEx : public engine::UIBehaviour, public engine::ILayoutController {
 public:
  enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;

  unsigned uiRoles() const override { return engine::kUiRoleLayoutController; }
  FitMode horizontalFit() const { return m_HorizontalFit; }
  void SetHorizontalFit(FitMode mode) { m_HorizontalFit = mode; }
  FitMode verticalFit() const { return m_VerticalFit; }
  void SetVerticalFit(FitMode mode) { m_VerticalFit = mode; }

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
  bool controlsOwnSize() const override { return true; }

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void HandleSelfFittingAlongAxis(int axis);
};

}  // namespace vh
