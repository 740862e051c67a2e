/*
 * Picks the keys of a play by drawing positions in the scene's actor list and appending the actors
 * found there to the key list. TreatActor does it all in one call: it reads the mission's count,
 * draws, copies the drawn references, then marks and appends them. Keys already in the list stay
 * there.
 */
#include "modes/puzzles/SceneRandomActorTreater.h"

#include <optional>
#include <string>

#include "core/util/MathUtility.h"
#include "modes/puzzles/KeyDraw.h"
#include "platform/log/Debug.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

void SceneRandomActorTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo()) return;
  mSceneRoot = scene;
  mKeyCount = scene->SceneInfo()->GetMission(scene->SceneData());
  itemtrans.clear();
  if (engine::GameObject* actors = scene->ActorsNode.get())
    for (int i = 0; i < actors->transform()->childCount(); ++i) itemtrans.emplace_back(actors->transform()->GetChild(i));
  const Scene::ActorRefs& list = scene->ActorList();
  const std::optional<std::vector<int>> positions = MathUtility::GetPartRandNum(static_cast<int>(list.size()), mKeyCount);
  // No draw is possible, so the method leaves before any actor is marked and the key list stays as
  // it was.
  if (!positions) {
    engine::Debug::LogError(kTooFewActorsLog + std::to_string(list.size()) + " mission: " + std::to_string(mKeyCount));
    return;
  }
  // Read before appending: the key list is not the actor list, but stay on the safe side of
  // the references.
  Scene::ActorRefs drawn;
  for (const int at : *positions) drawn.push_back(list[static_cast<std::size_t>(at)]);
  for (const engine::Ref<Actor>& ref : drawn) {
    Actor* actor = ref.get();
    // An empty reference is skipped without a new draw, so fewer keys than mKeyCount may be added.
    if (!actor) continue;
    actor->Name = actor->gameObject()->name();
    actor->IsKey = true;
    scene->KeyActorList().push_back(ref);
  }
}

}  // namespace vh
