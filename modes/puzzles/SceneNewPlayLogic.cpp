/*
 * Splits a scene's play in two: while IsFirstPlay holds, the three overrides hand over to
 * SceneLogic, and otherwise they work on mKeyDataMap alone. OnSceneInitial clears that map for a
 * visit that starts as a replay, CheckMission marks finds in it, and GetNoFoundActor reads the
 * same map, so hints follow the replay's own progress. Both of the latter go through ReplayKeyMap,
 * which fills the map late when the visit began as a first play.
 */
#include "modes/puzzles/SceneNewPlayLogic.h"

#include <algorithm>

#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

bool SceneNewPlayLogic::IsFirstPlay() const {
  Scene* scene = SceneRoot();
  const vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  return FirstToSave && data && data->success == 0;
}

void SceneNewPlayLogic::OnSceneInitial(const std::any& data) {
  if (IsFirstPlay()) {
    SceneLogic::OnSceneInitial(data);
    return;
  }
  mKeyDataMap.clear();
  if (Scene* scene = SceneRoot())
    for (const engine::Ref<Actor>& actor : scene->KeyActorList())
      if (actor) mKeyDataMap[actor->ActorName()] = KeyData{};
  // Stops ReplayKeyMap from filling the map again with the actors' own found state, which would
  // undo the empty start.
  mReplayFilled = true;
}

std::map<std::string, KeyData>& SceneNewPlayLogic::ReplayKeyMap(const Actor* beingFound) {
  if (mReplayFilled) return mKeyDataMap;
  mReplayFilled = true;
  if (Scene* scene = SceneRoot())
    for (const engine::Ref<Actor>& actor : scene->KeyActorList()) {
      if (!actor) continue;
      KeyData key;
      // The actor being found is entered as not found, whatever it reports itself; otherwise
      // CheckMission would take its already-found branch and the find would not count.
      key.beFound = actor.get() != beingFound && actor->IsFound();
      mKeyDataMap[actor->ActorName()] = key;
    }
  return mKeyDataMap;
}

void SceneNewPlayLogic::CheckMission(Actor* actor) {
  if (IsFirstPlay()) {
    SceneLogic::CheckMission(actor);
    return;
  }
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!actor || !data || !info) return;
  std::map<std::string, KeyData>& keys = ReplayKeyMap(actor);
  auto key = keys.find(actor->ActorName());
  // Only names from the key actor list have an entry, so a tap on another actor ends here without
  // effect or count.
  if (key == keys.end()) return;
  // A marker left on a found actor would block every later hint.
  RemoveHintMarker(actor->ActorName());
  if (key->second.beFound) {
    ShowFoundKeyEffect(actor, ActorClickType::None, {});
    return;
  }
  key->second.beFound = true;
  ++mFoundLast;
  // Counts the whole map, finds carried over from the first play included: with five keys, three
  // of them carried over, the next find gives 4.
  const int count = static_cast<int>(std::ranges::count_if(keys, [](const auto& entry) { return entry.second.beFound; }));
  ShowFoundKeyEffect(actor, CompleteByCount(count, actor), {});
}

Actor* SceneNewPlayLogic::GetNoFoundActor() {
  if (IsFirstPlay()) return SceneLogic::GetNoFoundActor();
  Scene* scene = SceneRoot();
  if (!scene) return nullptr;
  const std::map<std::string, KeyData>& keys = ReplayKeyMap();
  for (const engine::Ref<Actor>& actor : scene->KeyActorList()) {
    if (!actor) continue;
    auto key = keys.find(actor->ActorName());
    if (key != keys.end() && !key->second.beFound) return actor.get();
  }
  return nullptr;
}

}  // namespace vh
