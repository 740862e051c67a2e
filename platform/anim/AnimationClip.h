#pragma once
// An animation clip as data: its name, length, whether it loops, and its events.
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"

namespace engine {

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
