/*
 * Handles a find against the scene's saved record and ends the scene when the found count meets
 * the mission. CheckMission marks the key, reports the find to GameFollow, and passes the outcome
 * on as the click type given to ShowFoundKeyEffect.
 */
#include "modes/puzzles/SceneRewardLogic.h"

#include "core/events/GameFollow.h"
#include "platform/log/Debug.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

void SceneRewardLogic::CheckMission(Actor* actor) {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!actor || !data || !info) return;
  const std::string name = actor->ActorName();
  RemoveHintMarker(name);
  KeyData& key = data->GetKey(name);
  // A second tap on a found key still shows the effect but leaves the counts and the event alone.
  if (key.beFound) {
    ShowFoundKeyEffect(actor, ActorClickType::None, {});
    return;
  }
  key.SetBeFound(true);
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnActorFindout(info, name);
  ++mFoundLast;
  const int count = data->GetFoundKeyCount();
  // Tests for equality, so a find beyond the mission does not complete again: with a mission of 5,
  // a count of 5 gives All and a count of 6 gives None.
  if (count == info->GetMission(data)) {
    // Runs before AddSuccess, so this hook still sees the record without the new success.
    OnPreAllCompleted(count, actor);
    data->AddSuccess();
    ShowFoundKeyEffect(actor, ActorClickType::All, {});
    return;
  }
  ShowFoundKeyEffect(actor, ActorClickType::None, {});
}

void SceneRewardLogic::OnPostAllCompleted() {
  Scene* scene = SceneRoot();
  if (const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr)
    engine::Debug::Log(kResultLog + std::to_string(info->SceneId) + " found " + std::to_string(mFoundLast));
  SceneLogic::OnPostAllCompleted();
}

}  // namespace vh
