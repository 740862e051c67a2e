#pragma once
// The radar marker some run props put on an actor.
#include "scene/effects/SceneMarker.h"

namespace engine {
class Transform;
}

namespace vh {

class Actor;

class RadarEffect : public SceneMarker {
 public:
  static constexpr const char* kTemplateName = "RadarEffect";

  // Under the scene's selected-actors node; null without its template.
  static RadarEffect* Show(Actor* actor, Scene* scene, float scale);
  static RadarEffect* Show(Actor* actor, Scene* scene, engine::Transform* parent, float scale);
};

}  // namespace vh
