/*
 * Fills an emoji scene in two passes over its marked slots. CollectSlots sorts the slots into good
 * and bad, PlaceDecoys fills all but one slot per mission pair and adds the new actors to the
 * scene's ActorList, and MakePairs then promotes random actors from that list to keys and puts a
 * copy of each into a remaining slot. The order matters, because the pairs are drawn from the
 * actors the decoy pass created. Both slot lists are shuffled first, so taking the last entry is a
 * random choice.
 */
#include "modes/treaters/SceneTimeEmojiTreater.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/util/MathUtility.h"
#include "modes/treaters/EmojiActorMark.h"
#include "modes/treaters/TreaterPlacement.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/text/AsciiText.h"
#include "scene/actor/Actor.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

namespace {

// The list must not be empty; callers check its size before they call.
engine::GameObject* TakeLast(std::vector<engine::GameObject*>& slots) {
  engine::GameObject* slot = slots.back();
  slots.pop_back();
  return slot;
}

}  // namespace

void SceneTimeEmojiTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo()) return;
  mSceneRoot = scene;
  mRandnum = scene->SceneInfo()->GetMission(scene->SceneData());
  if (mRandnum < 0) mRandnum = 0;
  ResourceManager* resources = ResourceManager::GetSingleton();
  std::vector<std::string> names = resources ? resources->GetAllAssetNames(scene->GroupName()) : std::vector<std::string>{};
  MathUtility::ListRandSort(names);
  Slots good;
  Slots bad;
  CollectSlots(scene, good, bad);
  MathUtility::ListRandSort(good);
  MathUtility::ListRandSort(bad);
  const std::size_t total = good.size() + bad.size();
  const auto pairs = static_cast<std::size_t>(mRandnum);
  const auto a = static_cast<std::size_t>(mRandnum > 0 ? engine::Random::Range(0, mRandnum) : 0);
  // a good and b bad slots are held back for the copies. With a mission of 5, a = 2 and 12 slots
  // split 6 and 6, b is 3 and there are 7 decoys: 4 good and 3 bad, which leaves exactly 5 slots.
  const std::size_t b = pairs - a;
  if (total > pairs) PlaceDecoys(scene, names, good, bad, a, b, total - pairs);
  MakePairs(scene, good, bad);
}

// Slots are the marked children of each panel's first child, under the first background node.
// Panels without children are skipped.
void SceneTimeEmojiTreater::CollectSlots(Scene* scene, Slots& good, Slots& bad) {
  if (scene->LogicBackgroundNodes.empty() || !scene->LogicBackgroundNodes[0]) return;
  const float d = SceneManager::GetSceneRootWidth() * 0.5f - static_cast<float>(DistanceSide);
  engine::Transform* panels = scene->LogicBackgroundNodes[0]->transform();
  for (int p = 0; p < panels->childCount(); ++p) {
    engine::Transform* panel = panels->GetChild(p);
    if (panel->childCount() == 0) continue;
    engine::Transform* group = panel->GetChild(0);
    for (int s = 0; s < group->childCount(); ++s) {
      engine::GameObject* slot = group->GetChild(s)->gameObject();
      if (auto* mark = slot->GetComponent<EmojiActorMark>()) (mark->isGood ? good : bad).push_back(slot);
    }
    // The last child decides which way the whole panel moves, or the group itself when it has no
    // children. With a root width of 1000 and DistanceSide 100, d is 400: a good panel moves by
    // +400 and a bad one by -400. The shift is added to the current x, so a second run would move
    // the panels again.
    engine::Transform* last = group->childCount() > 0 ? group->GetChild(group->childCount() - 1) : group;
    if (auto* mark = last->gameObject()->GetComponent<EmojiActorMark>()) {
      engine::Vector3 position = panel->localPosition();
      position.x += mark->isGood ? d : -d;
      panel->SetLocalPosition(position);
    }
  }
}

void SceneTimeEmojiTreater::PlaceDecoys(Scene* scene, std::vector<std::string>& names, Slots& good, Slots& bad,
                                        std::size_t a, std::size_t b, std::size_t decoys) {
  const std::string goodPart = engine::text::AsciiLower(PreGoodName);
  const std::string badPart = engine::text::AsciiLower(PreBadName);
  std::size_t taken = 0;
  std::size_t i = 0;
  // Each turn either fills a slot and advances i or erases a name that fits no free slot, so the
  // loop ends even when the assets run out.
  while (taken < decoys && i < names.size()) {
    const std::string name = AssetBaseName(names[i]);
    const std::string lower = engine::text::AsciiLower(name);
    const bool isGood = ContainsText(lower, goodPart);
    const bool isBad = ContainsText(lower, badPart);
    engine::GameObject* slot = nullptr;
    // A name holding both parts goes to a bad slot first and to a good one only when no bad slot
    // can be spared. Slots at or below the a and b limits stay reserved for MakePairs.
    if (isBad && bad.size() > b) slot = TakeLast(bad);
    else if (isGood && good.size() > a) slot = TakeLast(good);
    if (!slot) {
      names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++taken;
    ++i;
    engine::GameObject* object = CreateFromGroup(names[i - 1], scene->GroupName());
    if (!object) continue;  // the slot stays where it is
    PlaceAtSlot(object, slot);
    engine::Destroy(slot);
    if (auto* actor = object->GetComponent<Actor>()) {
      actor->Initial(scene);
      scene->ActorList().emplace_back(actor);
    }
  }
  if (taken < decoys) engine::Debug::LogError("Emoji decoys: the assets ran out with slots left: " + std::to_string(decoys - taken));
}

void SceneTimeEmojiTreater::MakePairs(Scene* scene, Slots& good, Slots& bad) {
  Scene::ActorRefs aside;
  // Turns that only discard an entry don't raise made. Each turn shrinks the ActorList or leaves
  // the loop, so it can't spin on actors that fit nowhere.
  for (int made = 0; made < mRandnum;) {
    Scene::ActorRefs& actors = scene->ActorList();
    if (actors.empty()) {
      engine::Debug::LogError(kActorListEmpty);
      break;
    }
    Actor* actor = actors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(actors.size())))].get();
    if (!actor) {
      actors.erase(std::find(actors.begin(), actors.end(), engine::Ref<Actor>()));
      continue;
    }
    const std::string& name = actor->gameObject()->name();
    Slots* kind = nullptr;
    if (!bad.empty() && ContainsText(name, PreBadName)) kind = &bad;
    // Comes second on purpose of the result: when both kinds fit, good overrides bad.
    if (!good.empty() && ContainsText(name, PreGoodName)) kind = &good;
    if (!kind) {
      // Set aside so it isn't drawn again; these actors return to the ActorList after the loop.
      aside.emplace_back(actor);
      RemoveActor(actors, actor);
      continue;
    }
    engine::GameObject* slot = TakeLast(*kind);
    // The original stays where it already stands, and only its copy takes the reserved slot.
    BindFoundActor(actor, scene);
    scene->KeyActorList().emplace_back(actor);
    engine::GameObject* copyObject = CopyObject(*actor->gameObject());
    if (auto* copy = copyObject ? copyObject->GetComponent<Actor>() : nullptr) {
      BindFoundActor(copy, scene);
      scene->KeyActorList().emplace_back(copy);
      PlaceAtSlot(copyObject, slot);
    }
    engine::Destroy(slot);
    // Removed so that one actor can't start two pairs; the last loop of this method puts the keys
    // back into the ActorList.
    RemoveActor(actors, actor);
    ++made;
  }
  Scene::ActorRefs& actors = scene->ActorList();
  actors.insert(actors.end(), aside.begin(), aside.end());
  for (const engine::Ref<Actor>& key : scene->KeyActorList()) actors.push_back(key);
}

}  // namespace vh
