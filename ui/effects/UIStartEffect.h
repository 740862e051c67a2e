#pragma once
// Pops its object in when made: a fade and a growth from nothing over 0.2 s of real time.
#include "platform/math/Vector3.h"
#include "ui/effects/TweenFloatValue.h"
#include "ui/effects/TweenVec3Value.h"

namespace vh {

class UIStartEffect : public engine::Component {
 public:
  TweenFloatValue Alpha{0, 1, engine::TweenStyle::Once, 0.2f, {}, engine::EaseMethod::Linear, 0, true};
  TweenVec3Value Scale{engine::Vector3{0, 0, 0}, engine::Vector3{1, 1, 1}, engine::TweenStyle::Once, 0.2f, {},
                       engine::EaseMethod::Linear, 0, true};

  void Awake() override;
};

}  // namespace vh
