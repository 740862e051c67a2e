/*
 * Plays the found effect on an actor that is lifted to the front while its own layer may still be
 * moving. The actor's parent and sibling index are saved first, a follower component is tied to
 * that parent, and the effect is attached to the actor. When the effect ends, a callback undoes
 * these steps and only then reports the mission. The callback holds engine references rather than
 * raw pointers, because the logic, the scene or the actor may be gone by the time it runs.
 */
#pragma once
// The great-wall rules over any timed base: the found effect plays while the actor keeps
// following its moving layer, and the actor returns to its layer and place afterwards.
#include "modes/timed/FoundEffectSteps.h"
#include "platform/object/World.h"
#include "platform/ui/Input.h"
#include "scene/actor/Actor.h"
#include "scene/motion/FollowTargetPosition.h"
#include "scene/root/FoundKeyEffect.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"

namespace vh {

template <class Base>
class TimeGreatWallRules : public Base {
 protected:
  using ActorClickType = typename Base::ActorClickType;
  using Action = typename Base::Action;

  void ShowFoundKeyEffect(Actor* actor, ActorClickType type, Action finishFunc) override {
    Scene* scene = this->SceneRoot();
    if (!scene || !actor) return;
    // Parent and index must be read before SetActorToFront, as the end step relies on them to put
    // the actor back.
    engine::Ref<engine::Transform> layer(actor->transform()->parent());
    const int sibling = actor->transform()->GetSiblingIndex();
    auto* follow = actor->gameObject()->template AddComponent<FollowTargetPosition>();
    follow->Type = FollowTargetPosition::FollowType::World;
    follow->Target = layer.get();
    follow->Initial();
    actor->SetActorToFront(scene->SelectedActorsNode.get());
    engine::GameObject* effect = TakeFoundEffect(scene);
    auto* found = effect ? effect->GetComponent<FoundKeyEffect>() : nullptr;
    engine::Ref<TimeGreatWallRules> self(this);
    engine::Ref<Actor> target(actor);
    engine::Ref<FollowTargetPosition> follower(follow);
    auto end = [self, target, layer, sibling, follower, type, finishFunc](engine::GameObject* used) {
      TimeGreatWallRules* logic = self.get();
      Scene* root = logic ? logic->SceneRoot() : nullptr;
      Actor* moved = target.get();
      // With the logic, scene or actor gone there is nothing to restore or report, so finishFunc
      // is not called either.
      if (!root || !moved) return;
      moved->SetActorToOriginal(root->ActorsNode.get());
      ReturnFoundEffect(root, used);
      // The parent is set before the sibling index below, because an index only has meaning among
      // the children of the current parent.
      if (layer) moved->transform()->SetParent(layer.get(), true);
      if (follower) engine::Destroy(follower.get());
      moved->transform()->SetSiblingIndex(sibling);
      logic->TouchSceneMission(moved, type);
      if (finishFunc) finishFunc();
    };
    // Without a playable effect the end step runs at once, so the actor still returns to its layer
    // and the mission is still reported.
    if (!found) {
      end(effect);
      return;
    }
    effect->transform()->SetParent(actor->transform(), false);
    effect->transform()->SetAsFirstSibling();
    UIUtility::SetZero(effect);
    found->Show(end);
  }

  void OnRelease() override {
    engine::Input::SetMultiTouchEnabled(true);
    Base::OnRelease();
  }
};

}  // namespace vh
