#pragma once
// Base of the toolkit's components. Each tells which roles it plays, so the canvas pass can
// sort an object's components with one cast each instead of one per role.
#include "platform/object/Component.h"

namespace engine {

class RectTransform;

enum UiRole : unsigned {
  kUiRoleNone = 0,
  kUiRoleGraphic = 1u << 0,
  kUiRoleCanvasGroup = 1u << 1,
  kUiRoleClip = 1u << 2,
  kUiRoleCanvas = 1u << 3,
  kUiRoleLayoutElement = 1u << 4,
  kUiRoleLayoutController = 1u << 5,
};

class UIBehaviour : public Component {
 public:
  virtual unsigned uiRoles() const { return kUiRoleNone; }
  // Active in the hierarchy and enabled.
  virtual bool IsActive() const { return isActiveAndEnabled(); }
  RectTransform* rectTransform() const;
};

}  // namespace engine
