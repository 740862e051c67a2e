#pragma once
// A clip event: at its time, the named method is sent to the components of the animated object.
#include <any>
#include <string>

namespace engine {

struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::any parameter;  // float, int, string or object, as set on the clip
};

}  // namespace engine
