#pragma once
// The copy of an actor's picture that the HUD icon strip shows; tinting it tints every part.
#include "platform/math/Color.h"
#include "scene/actor/ActorBase.h"

namespace vh {

class ActorIcon : public ActorBase {
 public:
  float Scale = 1.0f;

  void Awake() override;
  engine::Color Color() const { return mColor; }
  void Color(engine::Color value);

 private:
  engine::Color mColor = engine::Color::white();
};

}  // namespace vh
