/*
 * Chooses which untreated actors become the mission's keys and gives actors their pictures.
 * TreatActor dresses the non-key actors, draws the keys from the candidates and dresses those
 * through GetSpriteByPrefix. That method keeps one shuffled list of picture sets per prefix in
 * mResInfoMap and steps through it, while GetPictureByRnd builds such a list from the group's
 * asset names. sceneRoot must be set before any of this, since the asset names and sprites are
 * looked up by its group.
 */
#include "modes/treaters/SceneActorTreater.h"

#include "modes/treaters/TreaterPlacement.h"
#include "core/resources/ResourceManager.h"
#include "core/util/MathUtility.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/ui/SpriteFromAsset.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorIcon.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

namespace {

// Gives null when there is no resource manager or the asset can't be created; callers pass that
// null on to SetSprite.
std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& name, const std::string& group) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  auto asset = resources ? resources->CreateResource<engine::SpriteAsset>(name, group) : nullptr;
  return asset ? engine::MakeSprite(*asset, group) : nullptr;
}

}  // namespace

void SceneActorTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo()) return;
  sceneRoot = scene;
  const int mission = scene->SceneInfo()->GetMission(scene->SceneData());
  ShowUntreatedActor = mission > 0 ? static_cast<unsigned>(mission) : 0u;
  std::vector<Actor*> candidates;
  for (const engine::Ref<Actor>& ref : scene->UntreatedActorList()) {
    Actor* actor = ref.get();
    if (!actor) continue;
    if (actor->IsKey) candidates.push_back(actor);
    else GetSpriteByPrefix(actor, actor->UntreatedName);
  }
  // Too few candidates means no keys at all: the candidates stay untouched and undressed, though
  // the non-key actors were already dressed above.
  if (candidates.size() < ShowUntreatedActor) {
    engine::Debug::LogError(kNotEnoughLog + std::to_string(candidates.size()));
    return;
  }
  const std::vector<int> order = MathUtility::GetRand(static_cast<int>(candidates.size()));
  for (std::size_t i = 0; i < order.size(); ++i) {
    Actor* actor = candidates[static_cast<std::size_t>(order[i])];
    // The position in the random order decides, not the candidate's own index: with a mission of
    // 2, the first two entries of order become keys and the rest are destroyed or demoted.
    if (i < ShowUntreatedActor) {
      if (actor->BodyPart[0]) GetSpriteByPrefix(actor, actor->UntreatedName);
      scene->KeyActorList().emplace_back(actor);
    } else if (HideOther) {
      engine::Destroy(actor->gameObject());
    } else {
      // Cleared before dressing, because GetSpriteByPrefix looks for an ActorIcon only on key
      // actors.
      actor->IsKey = false;
      GetSpriteByPrefix(actor, actor->UntreatedName);
    }
  }
}

// The first actor of a prefix gets set 0 and later ones advance Id. With three sets, actors one to
// three get 0, 1 and 2; the fourth reaches Id 3, which logs the error, reshuffles and starts again
// at 0.
void SceneActorTreater::GetSpriteByPrefix(Actor* actor, const std::string& prefix) {
  auto found = mResInfoMap.find(prefix);
  if (found == mResInfoMap.end()) found = mResInfoMap.emplace(prefix, ResListInfo{0, GetPictureByRnd(prefix)}).first;
  else ++found->second.Id;
  ResListInfo& info = found->second;
  if (info.Id >= static_cast<int>(info.ResList.size())) {
    engine::Debug::LogError("reslist out of range, prefix:" + prefix + " actor:" + actor->gameObject()->name() +
                            " listCount:" + std::to_string(info.ResList.size()) + " Id:" + std::to_string(info.Id));
    info.ResList = GetPictureByRnd(prefix);
    info.Id = 0;
  }
  // Still empty after the reshuffle means no asset matched the prefix, so the actor keeps the
  // pictures it has.
  if (info.ResList.empty()) return;
  const ActorResName& set = info.ResList[static_cast<std::size_t>(info.Id)];
  const std::string& group = sceneRoot ? sceneRoot->GroupName() : std::string();
  ActorIcon* icon = actor->IsKey ? actor->gameObject()->GetComponentInChildren<ActorIcon>(true) : nullptr;
  for (std::size_t i = 0; i < set.ResNames.size(); ++i) {
    const std::string& name = set.ResNames[i];
    engine::Image* image = actor->BodyPart[i].get();
    // Parts the set doesn't cover, or the actor doesn't have, are left as they are.
    if (name.empty() || !image) continue;
    std::shared_ptr<const engine::Sprite> sprite = LoadSprite(name, group);
    image->SetSprite(sprite);
    engine::Image* iconImage = icon ? icon->BodyPart[i].get() : nullptr;
    if (iconImage) iconImage->SetSprite(CustomIcon ? LoadSprite(kIconPrefix + name, group) : sprite);
  }
}

const std::vector<std::string>& SceneActorTreater::AllResList() {
  static const std::vector<std::string> kNone;
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!resources || !sceneRoot) return kNone;
  // Read once and kept for the treater's life. The empty list returned above is not stored, so a
  // call made too early doesn't block a later one.
  if (!mAllResList) mAllResList = resources->GetAllAssetNames(sceneRoot->GroupName());
  return *mAllResList;
}

std::vector<ActorResName> SceneActorTreater::GetPictureByRnd(const std::string& prefix) {
  auto pattern = mPatterns.find(prefix);
  if (pattern == mPatterns.end()) pattern = mPatterns.emplace(prefix, PicturePattern(prefix)).first;
  std::vector<ActorResName> sets;
  for (const std::string& asset : AllResList()) {
    const std::string name = AssetBaseName(asset);
    const std::optional<PicturePattern::Match> match = pattern->second.Single(name);
    if (!match) continue;
    // Sets are told apart by the digits as text, so cat1 and cat01 are two sets, while cat1_body
    // and cat1_head land in the same one.
    const std::string number(match->number);
    ActorResName* set = nullptr;
    for (ActorResName& candidate : sets)
      if (candidate.Prefix == prefix && candidate.Middlefix == number) set = &candidate;
    if (!set) {
      sets.push_back(ActorResName{prefix, number, {}});
      // Safe from reallocation only within this pass: the pointer is looked up afresh for each
      // asset, because push_back may move the sets.
      set = &sets.back();
    }
    set->AddPart(name, std::string(match->part));
  }
  MathUtility::ListRandSort(sets);
  return sets;
}

}  // namespace vh
