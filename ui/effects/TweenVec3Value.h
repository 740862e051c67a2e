/*
 * Fixes TweenValue to Vector3 without adding state.
 */
#pragma once
#include "platform/math/Vector3.h"
#include "ui/effects/TweenValue.h"

namespace vh {

struct TweenVec3Value : TweenValue<engine::Vector3> {
  using TweenValue<engine::Vector3>::TweenValue;
  // Inheriting constructors doesn't bring in the default one.
  TweenVec3Value() = default;
};

}  // namespace vh
