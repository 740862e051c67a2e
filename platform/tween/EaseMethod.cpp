/*
 * Maps a tween factor to an eased one by closed formulas: the power families share three helpers,
 * the others are written out in the switch. In forms start slowly, Out forms mirror them, and
 * InOut forms join two halves at 0.5. Nothing is clamped here, so t must already lie in 0..1; the
 * circular forms could otherwise take roots of negative numbers.
 */
#include "platform/tween/EaseMethod.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
float InOutPower(float t, int power) {
  // The leading power of 2 makes the first half end at 0.5, where the second takes over: with
  // power 2, t 0.25 gives 2 * 0.0625 = 0.125 and t 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                  : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

}  // namespace

float Ease(EaseMethod method, float t) {
  switch (method) {
    case EaseMethod::InQuad: return InPower(t, 2);
    case EaseMethod::OutQuad: return OutPower(t, 2);
    case EaseMethod::InOutQuad: return InOutPower(t, 2);
    case EaseMethod::InCubic: return InPower(t, 3);
    case EaseMethod::OutCubic: return OutPower(t, 3);
    case EaseMethod::InOutCubic: return InOutPower(t, 3);
    case EaseMethod::InQuart: return InPower(t, 4);
    case EaseMethod::OutQuart: return OutPower(t, 4);
    case EaseMethod::InOutQuart: return InOutPower(t, 4);
    case EaseMethod::InQuint: return InPower(t, 5);
    case EaseMethod::OutQuint: return OutPower(t, 5);
    case EaseMethod::InOutQuint: return InOutPower(t, 5);
    case EaseMethod::InSine: return 1.0f - std::cos(t * Mathf::PI / 2.0f);
    case EaseMethod::OutSine: return std::sin(t * Mathf::PI / 2.0f);
    case EaseMethod::InOutSine: return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
    // The power alone gives about 0.001 at 0, so the start is pinned to exactly 0; OutExpo pins
    // its end for the same reason.
    case EaseMethod::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case EaseMethod::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case EaseMethod::InOutExpo:
      if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case EaseMethod::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case EaseMethod::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case EaseMethod::InOutCirc:
      // Both branches give 0.5 at t 0.5, so the halves meet without a jump.
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    default: return t;
  }
}

}  // namespace engine
