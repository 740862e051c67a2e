/*
 * Fills the children of ActorsNode with shuffled actors from the donut group and turns some of
 * them into key pairs. Each accepted asset takes one slot, and a random draw decides whether a
 * copy takes the next one as its partner. The bundle is loaded here only if it wasn't loaded yet,
 * and mHoldsGroup remembers that so OnDestroy releases just what this treater loaded.
 */
#include "modes/treaters/SceneTimeSameTreater.h"

#include <vector>

#include "core/resources/ResourceManager.h"
#include "core/util/MathUtility.h"
#include "modes/treaters/TreaterPlacement.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "platform/text/AsciiText.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

void SceneTimeSameTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo() || !scene->ActorsNode) return;
  mSceneRoot = scene;
  mRandnum = scene->SceneInfo()->GetMission(scene->SceneData());
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (resources && !mHoldsGroup && !resources->AsssetBundleLoaded(kDonutGroup))
    mHoldsGroup = resources->AssetBundleLoadHelper().LoadAssetBundle(kDonutGroup);
  std::vector<std::string> names = resources ? resources->GetAllAssetNames(kDonutGroup) : std::vector<std::string>{};
  if (names.empty()) {
    engine::Debug::LogError(std::string(kNoAssetsLog) + kDonutGroup);
    return;
  }
  MathUtility::ListRandSort(names);
  std::vector<engine::GameObject*> slots;
  engine::Transform* node = scene->ActorsNode->transform();
  // The children are listed before anything is placed, so the walk doesn't depend on changes made
  // to the node later.
  for (int i = 0; i < node->childCount(); ++i) slots.push_back(node->GetChild(i)->gameObject());
  std::size_t next = 0;
  for (const std::string& asset : names) {
    if (next >= slots.size()) {
      engine::Debug::LogWarning("Same treater: no slot left for " + asset);
      break;
    }
    if (!ContainsText(engine::text::AsciiLower(AssetBaseName(asset)), PreName)) continue;
    engine::GameObject* object = CreateFromGroup(asset, kDonutGroup);
    Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
    if (!actor) continue;
    BindFoundActor(actor, scene, false);
    PlaceAtSlot(object, slots[next]);
    engine::Destroy(slots[next++]);
    // A draw of 0.5 or less leaves the actor single, so it uses one slot and never becomes a key
    // here.
    if (engine::Random::value() <= 0.5f) continue;
    // Tested before the decrement: a mission of 2 allows pairs at 2 and 1 and refuses at 0 and
    // below. A draw made when no slot is left still uses up one, so the mission is an upper limit
    // on the pairs.
    const bool pair = mRandnum > 0;
    --mRandnum;
    if (!pair || next >= slots.size()) continue;
    actor->IsKey = true;
    engine::GameObject* copyObject = CopyObject(*object);
    Actor* copy = copyObject ? copyObject->GetComponent<Actor>() : nullptr;
    if (!copy) continue;
    BindFoundActor(copy, scene);
    PlaceAtSlot(copyObject, slots[next]);
    engine::Destroy(slots[next++]);
    // Both halves are listed, so each pair adds two entries to KeyActorList.
    scene->KeyActorList().emplace_back(copy);
    scene->KeyActorList().emplace_back(actor);
  }
}

void SceneTimeSameTreater::OnDestroy() {
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (mHoldsGroup && resources) resources->AssetBundleLoadHelper().ReleaseAssetBundle(kDonutGroup);
  // Cleared so that a repeated call doesn't release the bundle twice.
  mHoldsGroup = false;
}

}  // namespace vh
