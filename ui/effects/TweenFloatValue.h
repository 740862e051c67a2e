#pragma once
#include "ui/effects/TweenValue.h"

namespace vh {

struct TweenFloatValue : TweenValue<float> {
  using TweenValue<float>::TweenValue;
  TweenFloatValue() = default;
  // The other settings keep their defaults.
  TweenFloatValue(float from, float to, float duration) {
    From = from;
    To = to;
    Duration = duration;
  }
};

}  // namespace vh
