#pragma once
// Clips its subtree to the rect of the graphic on its object; that graphic itself may be hidden.
#include "platform/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour {
 public:
  unsigned uiRoles() const override { return kUiRoleClip; }
  bool showMaskGraphic() const { return mShowMaskGraphic; }
  void SetShowMaskGraphic(bool value) { mShowMaskGraphic = value; }

 private:
  bool mShowMaskGraphic = true;
};

}  // namespace engine
