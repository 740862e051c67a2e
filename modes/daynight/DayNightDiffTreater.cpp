/*
 * Turns the empty slots of a scene into day and night pictures and picks the key actors among
 * them. TreatActor reads the mission count, lets FillSlots swap slots for random group assets,
 * asks the subclass for the current state and hands over to MakePairs or MakeSingles. All steps
 * share the scene's ActorList, which FillSlots fills and the later steps draw from and extend, and
 * they add the keys to KeyActorList. FillSlots therefore has to run before either of them.
 */
#include "modes/daynight/DayNightDiffTreater.h"

#include <vector>

#include "core/resources/ResourceManager.h"
#include "core/util/MathUtility.h"
#include "modes/daynight/TimeDayNightRules.h"
#include "modes/treaters/TreaterPlacement.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "platform/text/AsciiText.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/actor/ActorVisibleManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

namespace {

constexpr const char* kClone = "(Clone)";

// The result is used to look up the twin's template, so each "(Clone)" goes:
// "cup_day(Clone)(Clone)" becomes "cup_day".
std::string WithoutClone(std::string name) {
  const std::string clone = kClone;
  for (std::size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
  return name;
}

// The search goes on behind the inserted text, so a replacement is not replaced again. The from
// text must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Shows the actor only by day (day true) or only by night, through its visibility manager.
void ShowOnlyIn(Actor* actor, bool day) {
  auto* manager = actor->GetComponent<ActorVisibleManager>();
  if (!manager) manager = actor->gameObject()->AddComponent<ActorVisibleManager>();
  auto* visible = actor->gameObject()->AddComponent<ActorVisibleDayNight>();
  visible->Day = day;
  visible->Night = !day;
  visible->ActorVisibleManager = manager;
}

}  // namespace

void DayNightDiffTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo() || !scene->SceneData() || !scene->ActorsNode) return;
  mSceneRoot = scene;
  mRandNum = scene->SceneInfo()->GetMission(scene->SceneData());
  // The check comes before FillSlots, so a mismatch leaves the scene's slots as they were.
  if (mRandNum != scene->SceneInfo()->GetTotalStar(*scene->SceneData())) {
    engine::Debug::LogError(kMissionMismatch);
    return;
  }
  FillSlots(scene);
  const bool day = CurrentDay(scene);
  if (Reverse) MakeSingles(scene, day);
  else MakePairs(scene, day);
}

void DayNightDiffTreater::onSwitchDayNight() {
  if (Scene* scene = mSceneRoot.get()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_TouchSwitchDayNight);
}

void DayNightDiffTreater::FillSlots(Scene* scene) {
  std::vector<engine::GameObject*> slots;
  engine::Transform* node = scene->ActorsNode->transform();
  // The slots are gathered before anything is placed or destroyed under the node, and from the
  // last child to the first, so the last slot is filled first.
  for (int i = node->childCount() - 1; i >= 0; --i) slots.push_back(node->GetChild(i)->gameObject());
  ResourceManager* resources = ResourceManager::GetSingleton();
  std::vector<std::string> names = resources ? resources->GetAllAssetNames(scene->GroupName()) : std::vector<std::string>{};
  MathUtility::ListRandSort(names);
  const std::string part = engine::text::AsciiLower(PreName);
  std::size_t next = 0;
  for (const std::string& asset : names) {
    if (next >= slots.size()) break;
    if (!ContainsText(engine::text::AsciiLower(AssetBaseName(asset)), part)) continue;
    // The slot is used up before the picture is made: if that fails, the slot object stays and the
    // next asset goes to the next slot.
    engine::GameObject* slot = slots[next++];
    // About half of the "day" assets come in as their night version, "tree_day" as "tree_night"; a
    // name without "day" stays as it is.
    const std::string name = engine::Random::value() >= 0.5f ? ReplaceAll(asset, "day", "night") : asset;
    engine::GameObject* object = CreateFromGroup(name, scene->GroupName());
    if (!object) continue;
    PlaceAtSlot(object, slot, true);
    if (auto* actor = object->GetComponent<Actor>()) scene->ActorList().emplace_back(actor);
    engine::Destroy(slot);
  }
}

// An actor "cup_day(Clone)" gets the twin "cup_night". With day true the actor shows by day and
// the twin by night; with day false it is the other way round. Without a twin the result is null,
// yet the actor already has its visibility rule and is hidden in the other state.
Actor* DayNightDiffTreater::MakeTwin(Scene* scene, Actor* actor, bool day) {
  const std::string twinName = DayNightTwinName(WithoutClone(actor->gameObject()->name()));
  engine::GameObject* object = CreateFromGroup(twinName, scene->GroupName());
  Actor* twin = object ? object->GetComponent<Actor>() : nullptr;
  ShowOnlyIn(actor, day);
  if (!twin) {
    engine::Debug::LogError("Day/night twin missing: " + twinName);
    return nullptr;
  }
  ShowOnlyIn(twin, !day);
  PlaceAtSlot(object, actor->gameObject());
  return twin;
}

void DayNightDiffTreater::MakePairs(Scene* scene, bool day) {
  Scene::ActorRefs& actors = scene->ActorList();
  for (int made = 0; made < mRandNum; ++made) {
    if (actors.empty()) {
      engine::Debug::LogError(kTooFewActors + std::to_string(mRandNum));
      break;
    }
    Actor* actor = actors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(actors.size())))].get();
    // A drawn actor leaves the list at once, so it cannot be drawn twice or become part of another
    // pair.
    RemoveActor(actors, actor);
    if (!actor) continue;
    Actor* twin = MakeTwin(scene, actor, day);
    if (twin) {
      // The twin is a key as well, so a mission of 3 with all twins present adds six key entries.
      BindFoundActor(twin, scene);
      scene->KeyActorList().emplace_back(twin);
    }
    BindFoundActor(actor, scene);
    scene->KeyActorList().emplace_back(actor);
  }
  // The list holds just the undrawn actors here; the keys rejoin it afterwards, so ActorList ends
  // up with both.
  for (const engine::Ref<Actor>& actor : actors)
    if (actor) actor->Initial(scene);
  for (const engine::Ref<Actor>& key : scene->KeyActorList()) actors.push_back(key);
}

void DayNightDiffTreater::MakeSingles(Scene* scene, bool day) {
  Scene::ActorRefs& actors = scene->ActorList();
  const int count = static_cast<int>(actors.size());
  const std::optional<std::vector<int>> drawn = MathUtility::GetPartRandNum(count, mRandNum);
  if (!drawn) {
    engine::Debug::LogError(kTooFewActors + std::to_string(mRandNum));
    return;
  }
  // With five actors and the draw {1, 3}, actors 1 and 3 become keys and actors 0, 2 and 4 get
  // twins.
  std::vector<bool> key(static_cast<std::size_t>(count), false);
  for (int index : *drawn) key[static_cast<std::size_t>(index)] = true;
  // The loop appends twins to the scene's list, which may move its storage; the copy keeps the
  // drawn indices valid and the twins out of the loop.
  const Scene::ActorRefs placed(actors.begin(), actors.end());
  for (int i = 0; i < count; ++i) {
    Actor* actor = placed[static_cast<std::size_t>(i)].get();
    if (!actor) continue;
    if (key[static_cast<std::size_t>(i)]) {
      BindFoundActor(actor, scene);
      scene->KeyActorList().emplace_back(actor);
      continue;
    }
    Actor* twin = MakeTwin(scene, actor, day);
    actor->Initial(scene);
    if (!twin) continue;
    twin->transform()->SetSiblingIndex(actor->transform()->GetSiblingIndex() + 1);
    twin->Initial(scene);
    actors.emplace_back(twin);
  }
}

}  // namespace vh
