/*
 * Runs one HUD icon: takes over the actor's icon object, switches between two looks and plays a
 * position tween for selection. mSelected changes only in Selected(bool), and the auto-cancel
 * coroutine watches it, so lowering the icon by other means also ends the wait.
 */
#include "scene/hud/SceneSpriteIconItem.h"

#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/Time.h"
#include "platform/loop/WaitObject.h"
#include "scene/actor/Actor.h"
#include "ui/effects/TweenReplay.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void SceneSpriteIconItem::Initial(vh::Actor* actor) {
  Actor = actor;
  ActorIcon = actor ? actor->gameObject()->GetComponentInChildren<vh::ActorIcon>(true) : nullptr;
  if (!ActorIcon) {
    engine::Debug::LogError(std::string(kNoIconError) + (actor ? actor->gameObject()->name() : std::string()));
  } else {
    // The icon found under the actor is moved here itself, so it leaves the actor's hierarchy;
    // without a Root it hangs on the item.
    ActorIcon->transform()->SetParent(Root ? Root->transform() : transform(), true);
    UIUtility::SetZero(ActorIcon->gameObject());
    ActorIcon->gameObject()->SetActive(true);
  }
  SetState(actor && actor->IsFound() ? ActorIconState::Found : ActorIconState::None);
}

void SceneSpriteIconItem::SetState(ActorIconState state) {
  if (Normal) Normal->SetActive(state == ActorIconState::None);
  if (Found) Found->SetActive(state == ActorIconState::Found);
}

void SceneSpriteIconItem::Selected(bool value) {
  // Keeps the tween from replaying when nothing changes, as when a cancel reaches icons that are
  // already down.
  if (mSelected == value) return;
  mSelected = value;
  if (!mTweenPosition && Root) mTweenPosition = Root->GetComponent<engine::TweenPosition>();
  if (engine::TweenPosition* tween = mTweenPosition.get()) ReplayTween(*tween, value);
}

void SceneSpriteIconItem::SelectedByAutoCancel(float seconds) { engine::StartCoroutine(this, AutoCancel(seconds)); }

engine::Task SceneSpriteIconItem::AutoCancel(float seconds) {
  Selected(true);
  // A reading of the real-time clock: started at 10.0 with 2 seconds, the wait ends at 12.0
  // whatever the game's time scale.
  const double until = engine::Time::realtimeSinceStartup() + seconds;
  co_await engine::WaitUntil([this, until] { return !mSelected || engine::Time::realtimeSinceStartup() >= until; });
  if (mSelected) Selected(false);
}

}  // namespace vh
