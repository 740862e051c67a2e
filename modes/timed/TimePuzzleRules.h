/*
 * Plays the found effect as a sibling of the actor rather than as its child. The actor is brought
 * to the front first, then the effect joins the same parent and takes over the actor's local
 * position. When it ends, the effect is handed back, the actor goes to its original place, and the
 * mission step and finishFunc follow in that order.
 */
#pragma once
// The puzzle rules over any timed base: the found effect plays beside the actor, unrotated,
// while the actor is in front of the others.
#include "modes/timed/FoundEffectSteps.h"
#include "platform/math/Quaternion.h"
#include "scene/actor/Actor.h"
#include "scene/root/FoundKeyEffect.h"
#include "scene/root/Scene.h"

namespace vh {

template <class Base>
class TimePuzzleRules : public Base {
 protected:
  using ActorClickType = typename Base::ActorClickType;
  using Action = typename Base::Action;

  void ShowFoundKeyEffect(Actor* actor, ActorClickType type, Action finishFunc) override {
    Scene* scene = this->SceneRoot();
    if (!scene || !actor) return;
    actor->SetActorToFront(scene->SelectedActorsNode.get());
    engine::GameObject* effect = TakeFoundEffect(scene);
    auto* found = effect ? effect->GetComponent<FoundKeyEffect>() : nullptr;
    engine::Ref<TimePuzzleRules> self(this);
    engine::Ref<Actor> target(actor);
    auto end = [self, target, type, finishFunc](engine::GameObject* used) {
      TimePuzzleRules* logic = self.get();
      Scene* root = logic ? logic->SceneRoot() : nullptr;
      // The effect may outlive the logic or the actor; in that case the whole end step is skipped,
      // finishFunc included.
      if (!root || !target) return;
      ReturnFoundEffect(root, used);
      target->SetActorToOriginal(root->ActorsNode.get());
      logic->TouchSceneMission(target.get(), type);
      if (finishFunc) finishFunc();
    };
    if (!found) {
      end(effect);
      return;
    }
    // Read after SetActorToFront so that it is the actor's current parent. Sharing it makes the
    // copied local position valid, while the actor's own rotation is not passed on to the effect.
    engine::Transform* parent = actor->transform()->parent();
    effect->transform()->SetParent(parent, false);
    effect->transform()->SetAsFirstSibling();
    effect->transform()->SetLocalPosition(actor->transform()->localPosition());
    effect->transform()->SetLocalRotation(engine::Quaternion::identity());
    found->Show(end);
  }
};

}  // namespace vh
