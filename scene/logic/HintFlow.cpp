/*
 * Takes a hint from payment to the marker on an actor. Buy pays and calls back, Reveal makes a
 * hidden actor visible before the marker is built, and ShowMarker and RemoveMarker handle the one
 * marker at a time. The marker and the payment in progress sit in a shared state, which blocks a
 * new purchase while either exists.
 */
#include "scene/logic/HintFlow.h"

#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorVisible.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/root/Scene.h"
#include "ui/windows/MsgBox.h"

namespace vh {

HintFlow::HintFlow(SceneLogicBase& logic) : mLogic(&logic) {}

void HintFlow::Buy(const std::any& button, bool hasTarget, Paid paid) {
  if (mState->marker || mState->paying) return;
  if (!hasTarget) {
    MsgBox::Show(kNothingToHintTextId);
    return;
  }
  HintButtonDisplay* const* display = std::any_cast<HintButtonDisplay*>(&button);
  // Held as a Ref because the button may be gone when the payment ends; paid then gets null.
  engine::Ref<HintButtonDisplay> shown(display ? *display : nullptr);
  // Numbers each payment so that an answer belonging to an earlier one is ignored.
  const std::uint64_t payment = ++mState->payment;
  std::weak_ptr<State> state = mState;
  // Set before PayHint, since the answer may come within that call and clear it; setting it
  // afterwards would leave the flow blocked.
  mState->paying = true;
  const bool started = mLogic->PayHint([state, payment, shown, paid](SceneLogicBase::HintPayment how) {
    // The answer may outlive this flow, so it holds the state weakly and does nothing once that is
    // gone.
    std::shared_ptr<State> flow = state.lock();
    if (!flow || flow->payment != payment) return;
    flow->paying = false;
    if (how == SceneLogicBase::HintPayment::NotGiven) return;
    // Listeners count adverts: a stored hint is none.
    if (how == SceneLogicBase::HintPayment::Advert)
      if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(FollowWatchAdType::Hint, nullptr);
    if (paid) paid(shown.get());
  });
  if (!started) {
    mState->paying = false;
    MsgBox::Show(SceneLogicBase::kNoAdvertTextId);
  }
}

// Shows the actor's hidden parts and then builds the marker. With one plain and two day/night
// parts hidden, the plain one is shown directly, the switch event fires once for both others, and
// build travels with that event instead of running here.
void HintFlow::Reveal(Scene* scene, Actor* actor, const SceneLogicBase::Action& build) {
  if (!actor) return;
  bool switching = false;
  for (ActorVisible* visible : actor->GetComponents<ActorVisible>()) {
    if (visible->Show()) continue;
    if (dynamic_cast<ActorVisibleDayNight*>(visible)) {
      // The day/night logic switches, then builds the marker.
      if (!switching && scene)
        scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_TouchSwitchDayNight, vh::Action(build));
      switching = true;
    } else {
      visible->Show(true);
    }
  }
  if (!switching && build) build();
}

// Returns false without side effects when a marker is already up or the scene or actor is missing.
// The hint isn't deducted here but in the callback given to the effect.
bool HintFlow::ShowMarker(Actor* actor, const std::string& name, HintButtonDisplay* button, bool underActor) {
  Scene* scene = mLogic->SceneRoot();
  if (mState->marker || !scene || !actor) return false;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnUseHint(scene->SceneInfo());
  engine::GameObject* hintButton = scene->SceneUI() ? scene->SceneUI()->HintButton() : nullptr;
  engine::Ref<SceneLogicBase> logic(mLogic);
  engine::Transform* parent = underActor ? actor->transform()
                               : (scene->SelectedActorsNode ? scene->SelectedActorsNode->transform() : nullptr);
  mState->marker = HintKeyEffect::Show(actor->transform(), parent, hintButton ? hintButton->transform() : nullptr, [logic] {
        SceneLogicBase* owner = logic.get();
        if (!owner) return;
        owner->HintCount(owner->HintCount() - 1);
        Scene* root = owner->SceneRoot();
        ISceneUI* ui = root ? root->SceneUI() : nullptr;
        // Going from 2 hints to 1 keeps the button; going from 1 to 0 hides it.
        if (engine::GameObject* hint = ui ? ui->HintButton() : nullptr) hint->SetActive(owner->HintCount() != 0);
      });
  if (HintKeyEffect* marker = mState->marker.get()) marker->UserData(name);
  if (button) button->Refresh();
  return true;
}

// The name must match the one given to ShowMarker, so a caller can't remove a marker shown for
// something else.
void HintFlow::RemoveMarker(const std::string& name) {
  HintKeyEffect* marker = mState->marker.get();
  if (!marker || marker->UserData() != name) return;
  // Emptying the reference first lets Buy and ShowMarker work again at once, without depending on
  // when the object is really destroyed.
  mState->marker = nullptr;
  engine::Destroy(marker->gameObject());
}

}  // namespace vh
