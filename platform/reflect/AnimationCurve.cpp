/*
 * Keeps keys in time order so that evaluation can find the segment around a time by binary search
 * and blend its two ends.
 */
#include "platform/reflect/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
  // Stable, so keys with equal times keep their given order, as AddKey does by inserting after
  // equals.
  std::stable_sort(mKeys.begin(), mKeys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
  auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key.time,
                             [](float time, const Keyframe& k) { return time < k.time; });
  mKeys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (mKeys.empty()) return 0.0f;
  if (time <= mKeys.front().time) return mKeys.front().value;
  if (time >= mKeys.back().time) return mKeys.back().value;
  auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  // The early returns leave time strictly inside the curve, so next has a key before it.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  // Hermite weights: at s = 0.5 the values get 0.5 each and the tangents 0.125 and -0.125, scaled
  // by span because they are slopes per unit of time.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
