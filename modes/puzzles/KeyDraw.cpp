/*
 * Picks a scene's key actors by taking them out of the actor list at random, preparing each and
 * appending them again at the end.
 */
#include "modes/puzzles/KeyDraw.h"

#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "scene/root/Scene.h"

namespace vh {

bool DrawKeysFromActorList(Scene& scene, int count, const std::function<void(Actor&)>& make) {
  Scene::ActorRefs& actors = scene.ActorList();
  if (count > static_cast<int>(actors.size())) {
    engine::Debug::LogError(kTooFewActorsLog + std::to_string(actors.size()) + " mission: " + std::to_string(count));
    return false;
  }
  Scene::ActorRefs drawn;
  for (int i = 0; i < count; ++i) {
    // The range follows the shrinking list, so the index stays valid after each erase.
    const auto at = static_cast<std::ptrdiff_t>(engine::Random::Range(0, static_cast<int>(actors.size())));
    engine::Ref<Actor> actor = actors[static_cast<std::size_t>(at)];
    actors.erase(actors.begin() + at);
    // An entry whose actor is gone still uses up its draw and is not put back.
    if (!actor) continue;
    if (make) make(*actor);
    scene.KeyActorList().push_back(actor);
    drawn.push_back(actor);
  }
  // From A, B, C, D, drawing B and then D leaves A, C, B, D.
  actors.insert(actors.end(), drawn.begin(), drawn.end());
  return true;
}

}  // namespace vh
