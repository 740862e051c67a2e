/*
 * Chooses a microphone scene's key actors and puts all actors in the hidden pose. TreatActor
 * checks the mission, draws that many positions and passes each drawn actor to the virtual
 * MakeKey, which decides how the actor is prepared; the caller then adds it to the key list.
 */
#include "modes/volume/VolumeKeyTreater.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/util/MathUtility.h"
#include "platform/log/Debug.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorIconUtil.h"
#include "scene/actor/FoundClick.h"
#include "scene/data/CommaList.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

void VolumeKeyTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo()) return;
  const int mission = ParseInt(scene->SceneInfo()->Mission);
  if (mission != ParseInt(scene->SceneInfo()->TotalStar)) {
    engine::Debug::Log(kMissionLog);
    return;
  }
  Scene::ActorRefs& actors = scene->ActorList();
  // The draw yields positions in the actor list, not actors, and no value when it cannot be made.
  const std::optional<std::vector<int>> drawn = MathUtility::GetPartRandNum(static_cast<int>(actors.size()), mission);
  if (!drawn) {
    engine::Debug::LogError(kTooFewActorsLog + std::to_string(actors.size()));
    return;
  }
  for (std::size_t i = 0; i < actors.size(); ++i) {
    Actor* actor = actors[i].get();
    // Walking the list rather than the draw keeps the keys in list order: a draw of 4, 1 adds
    // actor 1 first. A drawn position holding null adds no key.
    if (!actor || std::find(drawn->begin(), drawn->end(), static_cast<int>(i)) == drawn->end()) continue;
    MakeKey(actor, scene);
    scene->KeyActorList().emplace_back(actor);
  }
  // Comes after MakeKey, so the hidden pose is the last one set here, for keys and others alike.
  for (const engine::Ref<Actor>& actor : actors)
    if (actor) actor->ShowAssignPart(HideIndex);
}

void VolumeKeyTreater::MakeKey(Actor* actor, Scene*) {
  actor->IsKey = true;
  actor->Name = actor->gameObject()->name();
  ActorIconUtil::CreateActorIcon(actor, ActorIconOffset);
}

void SceneScreamingGreatWallTreater::MakeKey(Actor* actor, Scene* scene) {
  actor->IsKey = true;
  actor->Name = actor->gameObject()->name();
  // The tap component must be on the object before Initial runs, and is not added twice.
  if (!actor->GetComponent<FoundClick>()) actor->gameObject()->AddComponent<FoundClick>();
  actor->Initial(scene);
  ActorIconUtil::CreateActorIcon(actor, ActorIconOffset);
}

}  // namespace vh
