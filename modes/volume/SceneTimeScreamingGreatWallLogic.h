#pragma once
// The screaming great wall: found effects follow the moving wall, and the radar circle is
// parented to its actor so it scrolls with it.
#include "modes/timed/TimeGreatWallRules.h"
#include "modes/volume/SceneScreamingTimeLogic.h"
#include "scene/effects/RadarEffect.h"

namespace vh {

class SceneTimeScreamingGreatWallLogic final : public TimeGreatWallRules<SceneScreamingTimeLogic> {
 public:
  static constexpr const char* kTypeName = "SceneTimeScreamingGreatWallLogic";

 protected:
  SceneMarker* ShowRadar(Actor* actor) override {
    Scene* scene = SceneRoot();
    return scene && actor ? RadarEffect::Show(actor, scene, actor->transform(), scene->KeyEffectObjectScale) : nullptr;
  }
};

}  // namespace vh
