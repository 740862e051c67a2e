/*
 * Lowers the inertia speed by a fixed step per update, with the user speed as its floor.
 */
#include "ui/views/TweenClamp.h"

#include <algorithm>
#include <cmath>

namespace vh {

void TweenClamp::Update() { mInertiaSpeed = std::max(mUserSpeed, mInertiaSpeed - mInertiaAttenuationSpeed); }

float TweenClamp::GetClampInertiaSpeed(float tc) {
  if (tc >= 1) tc = 0.999f;
  tc = std::max(tc, 0.0f);
  return std::tan(tc);
}

}  // namespace vh
