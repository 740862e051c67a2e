#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic Hermite segments.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: slow in, slow out.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  const std::vector<Keyframe>& keys() const { return mKeys; }
  void SetKeys(std::vector<Keyframe> keys);
  // Inserts in time order; returns the key's index.
  int AddKey(Keyframe key);
  int length() const { return static_cast<int>(mKeys.size()); }
  bool empty() const { return mKeys.empty(); }

  // Before the first key and after the last the end values hold; no keys gives 0.
  float Evaluate(float time) const;

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> mKeys;
};

}  // namespace engine
