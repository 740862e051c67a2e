#pragma once
// The tag hunt both endless plays run: the scene's endless slots filled from the tag model, up to
// three tag targets shown in the HUD's places, which actors count (those carrying a target tag),
// a find counting its targets down, the hint's pick, and the found effect of a picture actor.
#include <functional>
#include <string>
#include <vector>

#include "modes/endless/EndlessSheet.h"
#include "modes/endless/TagTargetMap.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "scene/root/ActorTag.h"

namespace vh {

class Actor;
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
  // A random target, then a random filled slot showing it; null when there is none.
  Actor* PickHintActor();
  // Whether some target is shown by a filled slot (a hint has something to point at).
  bool HasHintTarget() const;

  // The slot the actor stands in; logs and answers null outside any.
  static ActorTag* SlotOf(Actor* actor);
  // A tap that costs time: a non-key actor inside an endless slot.
  static bool IsWrongTap(const Actor* actor);
  // The tapped actor's click area off for the lock, then on again.
  static engine::Task DelayActiveClickArea(engine::Ref<Actor> actor);
  // The found effect under the actor and the picture's scale and fade tweens started; null
  // without an effect in the scene's pool.
  static engine::GameObject* AttachFoundEffect(Scene* scene, Actor* actor);
  // Plays the effect; finished runs when it has played (at once without one).
  static void PlayFoundEffect(engine::GameObject* effect, std::function<void()> finished);

 private:
  EndlessSheet mSheet;
  TagTargetMap mTargets;
  std::vector<engine::Ref<ActorTag>> mSlots;
};

}  // namespace vh
