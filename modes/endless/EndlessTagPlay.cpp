/*
 * Runs the tag hunt on a scene: actors placed in slots, targets drawn from the tag model, finds
 * counted down against them. A find comes in two halves: TakeFind counts it and takes the slot out
 * of the live index while the actor still stands there, and RefillAfterFind empties and refills
 * the slot once the effect has played. Slots, targets and model are shared by these steps, and the
 * key flags have to be worked out again when targets or actors change. The mission number and the
 * HUD belong to the calling logic, which passes its own refresh in.
 */
#include "modes/endless/EndlessTagPlay.h"

#include <algorithm>

#include "modes/endless/TagCountWindowBase.h"
#include "modes/windows/ClockWindowBase.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/math/Random.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ClickArea.h"
#include "scene/root/FoundKeyEffect.h"
#include "scene/root/Scene.h"
#include "ui/effects/TweenReplay.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void EndlessTagPlay::FillSlots(Scene* scene) {
  mSlots.clear();
  if (!scene || !scene->ActorsNode) return;
  for (ActorTag* slot : scene->ActorsNode->GetComponentsInChildren<ActorTag>()) {
    mSlots.emplace_back(slot);
    // The slot gets the scene and the shared model first, because the next call has it pick an
    // actor.
    slot->Initial(scene, &mSheet);
    slot->GenerateRandomActor();
  }
}

// Filled slots keep their actor, so a refill after one find does not reshuffle the rest of the
// scene.
void EndlessTagPlay::RefreshActorTag() {
  for (const engine::Ref<ActorTag>& slot : mSlots)
    if (slot && !slot->Actor()) slot->GenerateRandomActor();
}

void EndlessTagPlay::RefreshCurrentTag(int mission, TagCountWindowBase* hud) {
  if (mission > kPlaces) {
    engine::Debug::LogWarning(kMissionCappedLog + std::to_string(mission));
    mission = kPlaces;
  }
  mSheet.GetRandomTag(mTargets, mission);
  // The targets are already drawn here, so counting goes on without a HUD.
  if (!hud) return;
  // With two targets, places 0 and 1 are written and the last loop clears place 2 alone.
  int place = 0;
  for (const auto& [tag, wanted] : mTargets.Entries()) {
    if (place >= kPlaces) break;
    hud->SetText(place++, wanted, mSheet.GetTextIdByTag(tag));
  }
  // Past the last target shown (fewer than the mission when the drawable tags ran out).
  for (int clear = kPlaces - 1; clear >= place; --clear) hud->SetText(clear, 0, 0);
}

void EndlessTagPlay::RefreshActorIsKey() {
  const std::vector<TagTargetMap::Entry> targets = mTargets.Entries();
  for (const engine::Ref<ActorTag>& slot : mSlots) {
    Actor* actor = slot ? slot->Actor() : nullptr;
    if (!actor) continue;
    // One matching tag is enough. With no targets any_of answers false, so the actor stops being a
    // key.
    actor->IsKey = std::any_of(targets.begin(), targets.end(),
                               [&](const TagTargetMap::Entry& target) { return mSheet.CheckActorTag(slot->ActorName(), target.first); });
  }
}

// One find can count for several targets: an actor carrying two target tags, wanted 1 and 3,
// removes the first, lowers the second to 2 and answers true. A target is removed rather than left
// at zero.
bool EndlessTagPlay::CountDown(const std::string& actorName) {
  bool completed = false;
  for (const std::string& tag : mSheet.GetTagByActorName(actorName)) {
    int* wanted = mTargets.Find(tag);
    if (!wanted) continue;
    if (*wanted <= 1) {
      mTargets.Remove(tag);
      completed = true;
    } else {
      --*wanted;
    }
  }
  return completed;
}

Actor* EndlessTagPlay::PickHintActor() {
  const std::vector<TagTargetMap::Entry> targets = mTargets.Entries();
  if (targets.empty()) return nullptr;
  std::string list = kTagListLog;
  for (const auto& target : targets) list += " " + target.first;
  engine::Debug::Log(list);
  // The index is used unchecked, so this relies on Range leaving out its upper bound: three
  // targets give 0 to 2.
  const int tagIndex = engine::Random::Range(0, static_cast<int>(targets.size()));
  const std::string& tag = targets[static_cast<std::size_t>(tagIndex)].first;
  engine::Debug::Log(kHitTagLog + std::to_string(tagIndex) + " name:" + tag);
  const std::vector<ActorTag*>* shown = mSheet.GetActorTagListByTag(tag);
  if (!shown || shown->empty()) return nullptr;
  const int slotIndex = engine::Random::Range(0, static_cast<int>(shown->size()));
  Actor* actor = (*shown)[static_cast<std::size_t>(slotIndex)]->Actor();
  engine::Debug::Log(kHitActorLog + std::to_string(slotIndex) + " name:" + (actor ? actor->gameObject()->name() : std::string()));
  return actor;
}

bool EndlessTagPlay::HasHintTarget() const {
  for (const auto& target : mTargets.Entries())
    if (mSheet.GetActorCountByTag(target.first) > 0) return true;
  return false;
}

// Looks at the direct parent and no further up.
ActorTag* EndlessTagPlay::SlotOf(Actor* actor) {
  engine::GameObject* parent = actor ? actor->gameObject()->parent() : nullptr;
  ActorTag* slot = parent ? parent->GetComponent<ActorTag>() : nullptr;
  if (!slot && actor) engine::Debug::LogError(kNoSlotLog + actor->ActorName());
  return slot;
}

bool EndlessTagPlay::IsWrongTap(const Actor* actor) { return actor && !actor->IsKey && actor->GetComponentInParent<ActorTag>(true); }

// The actor is taken by value: the task outlives the call, and a reference parameter could dangle
// after the wait.
engine::Task EndlessTagPlay::DelayActiveClickArea(engine::Ref<Actor> actor) {
  engine::Ref<engine::GameObject> area(actor && actor->ClickArea ? actor->ClickArea->gameObject() : nullptr);
  if (!area) co_return;
  area->SetActive(false);
  co_await engine::WaitForSeconds{kClickLockSeconds};
  // The area may have been destroyed during the wait, so the reference is tested again.
  if (area) area->SetActive(true);
}

engine::GameObject* EndlessTagPlay::TakeFind(Scene* scene, Actor* actor, ActorTag* slot, const std::function<void()>& refreshTargets) {
  const bool completed = CountDown(slot->ActorName());
  // Out of the index before the targets are refreshed, so the new draw does not count the actor
  // just found.
  slot->RemoveActorTag();
  refreshTargets();
  // Keys depend on which tags are wanted, not on how many: a count falling from 3 to 2 changes no
  // flag.
  if (completed) RefreshActorIsKey();
  // Must follow the key refresh, which could mark this actor again, as its slot holds it until
  // RefillAfterFind.
  actor->IsKey = false;
  return AttachFoundEffect(scene, actor);
}

// The order matters: RefreshActorTag passes over a slot that still has an actor, the targets are
// drawn from the actors then standing, and the keys depend on both.
void EndlessTagPlay::RefillAfterFind(ActorTag* slot, const std::function<void()>& refreshTargets) {
  if (slot) slot->RemoveActor();
  RefreshActorTag();
  refreshTargets();
  RefreshActorIsKey();
}

void EndlessTagPlay::TakeTap(engine::Component* host, Actor* actor, ClockWindowBase* clock, TagCountWindowBase* hud, int cost) {
  if (IsWrongTap(actor)) {
    if (clock) clock->AddTimer(-cost);
    if (hud) hud->PopupSecondsTaken(cost, actor->transform()->position());
  }
  // Right taps are locked as well as wrong ones.
  engine::StartCoroutine(host, DelayActiveClickArea(engine::Ref<Actor>(actor)));
}

engine::GameObject* EndlessTagPlay::AttachFoundEffect(Scene* scene, Actor* actor) {
  if (!scene || !actor) return nullptr;
  // Without a pooled effect the picture's tweens still start, and the caller gets null.
  engine::GameObject* effect = scene->KeyEffectObjectCache().Get().get();
  if (effect) {
    effect->SetActive(true);
    effect->transform()->SetParent(actor->transform(), false);
    effect->transform()->SetAsFirstSibling();
    UIUtility::SetZero(effect);
  }
  if (engine::Image* picture = actor->BodyPart[0].get()) {
    if (auto* grow = picture->GetComponent<engine::TweenScale>()) ReplayTween(*grow, true);
    if (auto* fade = picture->GetComponent<engine::TweenAlpha>()) {
      fade->from = 1.0f;
      fade->to = 0.0f;
      ReplayTween(*fade, true);
    }
  }
  return effect;
}

// Without an effect, finished runs inside this call, so a caller must have its own state settled
// before calling.
void EndlessTagPlay::PlayFoundEffect(engine::GameObject* effect, std::function<void()> finished) {
  auto* shown = effect ? effect->GetComponent<FoundKeyEffect>() : nullptr;
  if (!shown) {
    if (finished) finished();
    return;
  }
  shown->Show([finished](engine::GameObject*) {
    if (finished) finished();
  });
}

}  // namespace vh
