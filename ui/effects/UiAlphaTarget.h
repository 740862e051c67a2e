#pragma once
// Lets the tween package's alpha tween drive a UI object, whose canvas group and graphics are
// no alpha targets of their own: the canvas group's alpha when there is one, else the
// graphic's colour alpha.
#include "platform/object/Component.h"
#include "platform/tween/IAlphaTarget.h"

namespace vh {

class UiAlphaTarget : public engine::Component, public engine::IAlphaTarget {
 public:
  // Adds one to the object unless it already has an alpha target.
  static void AddWhenMissing(engine::GameObject* object);

  float alpha() const override;
  void SetAlpha(float value) override;
};

}  // namespace vh
