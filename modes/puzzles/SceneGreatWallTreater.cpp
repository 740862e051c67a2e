/*
 * Takes the mission's key count from the scene info and passes it to the shared key draw, whose
 * callback gives each drawn actor its icon and then binds its find to the scene.
 */
#include "modes/puzzles/SceneGreatWallTreater.h"

#include "modes/puzzles/KeyDraw.h"
#include "modes/treaters/TreaterPlacement.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorIconUtil.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

void SceneGreatWallTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo()) return;
  mSceneRoot = scene;
  const float offset = ActorIconOffset;
  DrawKeysFromActorList(*scene, scene->SceneInfo()->GetMission(scene->SceneData()), [scene, offset](Actor& actor) {
    ActorIconUtil::CreateActorIcon(&actor, offset);
    BindFoundActor(&actor, scene);
  });
}

}  // namespace vh
