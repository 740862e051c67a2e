#pragma once
// Tweens a bare number and reports each new value.
#include "platform/object/Delegate.h"
#include "platform/tween/TypedTweener.h"

namespace vh {

class TweenFactor : public engine::TypedTweener<float> {
 public:
  engine::Delegate<void(float)> onFactorUpdate;

  float value() const override { return mValue; }
  void SetValue(const float& value) override;

 private:
  float mValue = 0;
};

}  // namespace vh
