#pragma once
// Lets the tween package's colour tween tint a UI graphic, which is no colour target of its own.
#include "platform/object/Component.h"
#include "platform/tween/IColorTarget.h"

namespace vh {

class UiColorTarget : public engine::Component, public engine::IColorTarget {
 public:
  // Adds one to the object unless it already has a colour target.
  static void AddWhenMissing(engine::GameObject* object);

  engine::Color color() const override;
  void SetColor(const engine::Color& value) override;
};

}  // namespace vh
