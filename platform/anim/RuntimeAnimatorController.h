#pragma once
// The state graph an animator runs: a clip per state and transitions taken on triggers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::string clipName;
};

struct AnimatorTransition {
  std::string fromState;  // empty: from any state
  std::string trigger;
  std::string toState;
};

struct RuntimeAnimatorController {
  std::string name;
  std::vector<AnimationClip> animationClips;  // in the order the game reads them
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  const AnimationClip* FindClip(std::string_view clipName) const {
    for (const auto& clip : animationClips)
      if (clip.name == clipName) return &clip;
    return nullptr;
  }
  const AnimatorState* FindState(std::string_view stateName) const {
    for (const auto& state : states)
      if (state.name == stateName) return &state;
    return nullptr;
  }
};

}  // namespace engine
