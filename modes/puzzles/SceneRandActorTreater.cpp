/*
 * Narrows the scene's key actor list in place, in up to three steps: duplicates by name, the day
 * or night side, then the mission's count. The order matters, since CutTo counts what the earlier
 * steps left and demotes only the surplus. RemoveSame and CutTo clear IsKey on what they drop,
 * while the day and night step only takes actors off the list.
 */
#include "modes/puzzles/SceneRandActorTreater.h"

#include <algorithm>
#include <string>
#include <vector>

#include "modes/daynight/SceneDayNightLogic.h"
#include "platform/math/Random.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/data/SceneInfo.h"

namespace vh {

void SceneRandActorTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo()) return;
  // A reference to the scene's own list: the erasures below change the scene itself.
  Scene::ActorRefs& keys = scene->KeyActorList();
  if (RemoveSameActor) RemoveSame(keys);
  if (RandStyle == RandActorStyle::OneSide) {
    if (const auto* dayNight = GetComponent<SceneDayNightLogic>()) {
      const bool day = dayNight->Day();
      // Left out of this play's list but still keys: the other half of the day shows them.
      std::erase_if(keys, [day](const engine::Ref<Actor>& actor) {
        const auto* visible = actor ? actor->GetComponent<ActorVisibleDayNight>() : nullptr;
        // A key without an ActorVisibleDayNight component belongs to neither side and stays in the
        // list.
        return visible && !visible->Hit(day);
      });
    }
  }
  CutTo(keys, scene->SceneInfo()->GetMission(scene->SceneData()));
}

void SceneRandActorTreater::RemoveSame(Scene::ActorRefs& keys) {
  std::vector<std::string> names;
  std::vector<std::vector<Actor*>> groups;
  for (const engine::Ref<Actor>& ref : keys) {
    Actor* actor = ref.get();
    if (!actor) continue;
    const std::string name = actor->ActorName();
    auto found = std::ranges::find(names, name);
    if (found == names.end()) {
      names.push_back(name);
      groups.push_back({actor});
    } else {
      groups[static_cast<std::size_t>(found - names.begin())].push_back(actor);
    }
  }
  for (const std::vector<Actor*>& group : groups) {
    if (group.size() < 2) continue;
    // The draw is an index into the group, so each of the alike-named actors can be the one kept.
    const auto kept = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group.size())));
    for (std::size_t i = 0; i < group.size(); ++i)
      if (i != kept) group[i]->IsKey = false;
  }
  // Goes by the flag just cleared, so it also drops empty references and entries that were no keys
  // before the call.
  std::erase_if(keys, [](const engine::Ref<Actor>& actor) { return !actor || !actor->IsKey; });
}

void SceneRandActorTreater::CutTo(Scene::ActorRefs& keys, int count) {
  const int size = static_cast<int>(keys.size());
  if (size <= count) return;
  std::vector<int> draws;
  // All draws are made before the first removal, each with a bound one smaller than the last, to
  // match the list as it will be when that draw is used. Cutting five keys to three draws below 5
  // and then below 4; draws 4 and 0 remove the last key and then the first. A negative count works
  // as 0 and empties the list.
  for (int c = size; c > std::max(count, 0); --c) draws.push_back(engine::Random::Range(0, c));
  for (const int at : draws) {
    const auto place = keys.begin() + at;
    if (Actor* actor = place->get()) actor->IsKey = false;
    keys.erase(place);
  }
}

}  // namespace vh
