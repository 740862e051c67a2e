#pragma once
// Easing of a tween's factor. None hands the factor to the tween's animation curve instead.
namespace engine {

enum class EaseMethod : int {
  None = 0,
  InQuad = 1,
  OutQuad = 2,
  InOutQuad = 3,
  InCubic = 4,
  OutCubic = 5,
  InOutCubic = 6,
  InQuart = 7,
  OutQuart = 8,
  InOutQuart = 9,
  InQuint = 10,
  OutQuint = 11,
  InOutQuint = 12,
  InSine = 13,
  OutSine = 14,
  InOutSine = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  Linear = 22,
};

// Eases t in 0..1; None and values outside the list (from a template) are linear.
float Ease(EaseMethod method, float t);

}  // namespace engine
