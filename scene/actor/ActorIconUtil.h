#pragma once
// Makes an actor's HUD icon: an inactive copy of its picture under the actor.
#include <string_view>

#include "platform/object/Transform.h"

namespace vh {

class Actor;
class ActorIcon;

class ActorIconUtil {
 public:
  static constexpr const char* kIconName = "ActonIcon";
  static constexpr const char* kBodyChild = "Body";
  static constexpr const char* kSequencesChild = "Sequences";
  static constexpr const char* kSequenceImagePrefix = "seq_";
  static constexpr float kKeepPivot = -1.0f;

  ActorIconUtil() = delete;

  // Copies the last "Body" or "Sequences" child; offset, unless -1, becomes the pivot's y.
  // Null when the actor has neither.
  static ActorIcon* CreateActorIcon(Actor* actor, float offset);
  // Depth first, each child before its own children.
  static engine::Transform* FindChild(engine::Transform* transform, std::string_view name);
};

}  // namespace vh
