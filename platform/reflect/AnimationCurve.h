#pragma once
// A curve of keys (time, value, in/out tangents), evaluated as cubic Hermite segments.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Keys are kept sorted by time.
  const std::vector<Keyframe>& keys() const { return mKeys; }
  void AddKey(Keyframe key);

  // Before the first key and after the last the end values hold; an empty curve reads 0.
  float Evaluate(float time) const;

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> mKeys;
};

}  // namespace engine
