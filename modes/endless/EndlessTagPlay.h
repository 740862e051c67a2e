#pragma once
// The tag hunt both endless plays run: the scene's endless slots filled from the tag model, up to
// three tag targets shown in the HUD's places, which actors count (those carrying a target tag),
// a find counting its targets down, the hint's pick, the cost and lock of a tap, and the found
// effect of a picture actor.
#include <functional>
#include <string>
#include <vector>

#include "modes/endless/EndlessSheet.h"
#include "modes/endless/TagTargetMap.h"
#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "scene/root/ActorTag.h"

namespace vh {

class Actor;
class ClockWindowBase;
class Scene;
class TagCountWindowBase;

class EndlessTagPlay {
 public:
  static constexpr int kPlaces = 3;
  static constexpr const char* kMissionCappedLog = "Endless mission above three, capped: ";
  static constexpr const char* kTagListLog = "tagList: ";
  static constexpr const char* kHitTagLog = "Hit tag index:";
  static constexpr const char* kHitActorLog = "hit actor index:";
  static constexpr const char* kNoSlotLog = "actor'tag is null:";
  static constexpr float kClickLockSeconds = 1.5f;

  EndlessSheet& Sheet() { return mSheet; }
  TagTargetMap& Targets() { return mTargets; }
  const std::vector<engine::Ref<ActorTag>>& Slots() const { return mSlots; }

  // Every active slot under the scene's actor node, each given an actor.
  void FillSlots(Scene* scene);
  // Gives an actor to every empty slot.
  void RefreshActorTag();
  // Tops the targets up to the mission (at most three places, logged above) and shows them in
  // the HUD's places in order; the places after the last target are cleared.
  void RefreshCurrentTag(int mission, TagCountWindowBase* hud);
  // An actor counts exactly while it carries a target tag.
  void RefreshActorIsKey();
  // Each target the actor carries is counted down (one wanted completes it); true when one
  // completed.
  bool CountDown(const std::string& actorName);
  // A find in its slot: its targets counted down and the slot out of the live index, then
  // refreshTargets shows the targets again, the keys follow when one completed, and the actor is
  // no key any more. Answers its found effect (null without one in the scene's pool).
  engine::GameObject* TakeFind(Scene* scene, Actor* actor, ActorTag* slot, const std::function<void()>& refreshTargets);
  // After the found effect: the slot emptied, every empty slot refilled, then refreshTargets
  // draws the targets the emptied slots could not offer, and the keys follow.
  void RefillAfterFind(ActorTag* slot, const std::function<void()>& refreshTargets);
  // A random target, then a random filled slot showing it; null when there is none.
  Actor* PickHintActor();
  // Whether some target is shown by a filled slot (a hint has something to point at).
  bool HasHintTarget() const;

  // The slot the actor stands in; logs and answers null outside any.
  static ActorTag* SlotOf(Actor* actor);
  // A tap before it is handled: a wrong one (a non-key actor inside an endless slot) takes cost
  // seconds off the clock, popped up on the HUD; the actor's click area is then locked for a
  // moment (a task of host).
  static void TakeTap(engine::Component* host, Actor* actor, ClockWindowBase* clock, TagCountWindowBase* hud, int cost);
  // Plays the effect; finished runs when it has played (at once without one).
  static void PlayFoundEffect(engine::GameObject* effect, std::function<void()> finished);

 private:
  static bool IsWrongTap(const Actor* actor);
  // The tapped actor's click area off for the lock, then on again.
  static engine::Task DelayActiveClickArea(engine::Ref<Actor> actor);
  // The found effect under the actor and the picture's scale and fade tweens started; null
  // without an effect in the scene's pool.
  static engine::GameObject* AttachFoundEffect(Scene* scene, Actor* actor);

  EndlessSheet mSheet;
  TagTargetMap mTargets;
  std::vector<engine::Ref<ActorTag>> mSlots;
};

}  // namespace vh
