/*
 * Gathers the conditions on its object, initialises them and recombines their flags whenever one
 * reports a change.
 */
#include "scene/actor/ActorVisibleManager.h"

#include "platform/object/GameObject.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorVisible.h"

namespace vh {

void ActorVisibleManager::ActorInitial(Actor* actor) {
  mActor = actor;
  mActorVisibleList.clear();
  for (ActorVisible* visible : GetComponents<ActorVisible>()) mActorVisibleList.emplace_back(visible);
  // The list is complete before this loop because a condition may call back into
  // OnActorVisibleChange from its Initial.
  for (const engine::Ref<ActorVisible>& visible : mActorVisibleList)
    if (visible) visible->Initial(actor);
  // Needed even if no condition reported a change, so the starting state is applied.
  OnActorVisibleChange();
}

void ActorVisibleManager::OnActorVisibleChange() {
  bool show = true;
  if (Type == VisibleType::All) {
    for (const engine::Ref<ActorVisible>& visible : mActorVisibleList) {
      if (!show) break;
      if (visible) show = visible->Show();
    }
  } else if (Type == VisibleType::Any) {
    // With no conditions, Any therefore hides while All shows.
    show = false;
    for (const engine::Ref<ActorVisible>& visible : mActorVisibleList) {
      if (show) break;
      if (visible) show = visible->Show();
    }
  }
  if (Actor* actor = mActor.get()) actor->Show(show);
  else gameObject()->SetActive(show);
}

}  // namespace vh
