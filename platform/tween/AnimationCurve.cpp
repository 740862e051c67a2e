/*
 * Keeps keys sorted by time and blends between the two around a requested time. The binary
 * searches rely on that order, so both ways of changing keys preserve it; keys of equal time stay
 * in the order they were given.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  // Evaluation uses only the tangents facing the segment; with both equal to the slope the cubic
  // becomes a straight line.
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  mKeys = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  // Taken before the insert, which may invalidate the iterator.
  auto index = at - mKeys.begin();
  mKeys.insert(at, key);
  return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
  if (mKeys.empty()) return 0.0f;
  if (time <= mKeys.front().time) return mKeys.front().value;
  if (time >= mKeys.back().time) return mKeys.back().value;
  // The first key later than time, so among keys of equal time the last one starts the segment.
  auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  // Hermite basis; tangents are slopes per unit of time, so they scale with the span.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Keys (0, 0) and (2, 4) with slopes 2, at time 1: s is 0.5 and the sum is 0 + 0.5 + 2 - 0.5 =
  // 2.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
