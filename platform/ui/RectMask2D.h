#pragma once
// Clips its subtree to its own rect: outside parts are not drawn and cannot be hit.
#include "platform/ui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
 public:
  unsigned uiRoles() const override { return kUiRoleClip; }
};

}  // namespace engine
