/*
 * Guides a new player to a first key actor. When the HUD is created a finger is attached to that
 * actor's icon; after the begin interlude the tip window opens, and closing it activates the
 * finger. Tapping the icon removes the finger. The station variant shows the tip only while no key
 * has been found, and drops its handlers and finger after the first find.
 */
#include "scene/tips/SceneNewbieTip.h"

#include "core/events/GlobalEventName.h"
#include "platform/object/World.h"
#include "scene/actor/ISceneUI.h"
#include "scene/data/SceneData.h"
#include "scene/tips/NewbieWindow.h"
#include "ui/windows/WindowManager.h"

namespace vh {

void SceneNewbieTip::Awake() {
  if (!mSceneRoot) mSceneRoot = GetComponent<Scene>();
  Register();
}

void SceneNewbieTip::Register() {
  EventHandler* hub = Hub();
  if (!hub) return;
  hub->RegisterJsonEvent(GlobalEventName::EventName_CreateSceneUI, Handler::Bind(this, &SceneNewbieTip::OnCreateSceneUI));
  hub->RegisterJsonEvent(GlobalEventName::EventName_PostBeginInterlude, Handler::Bind(this, &SceneNewbieTip::OnPostBeginInterlude));
  hub->RegisterJsonEvent(GlobalEventName::ActorEventName_IconClick, Handler::Bind(this, &SceneNewbieTip::OnIconClick));
}

void SceneNewbieTip::Unregister() {
  EventHandler* hub = Hub();
  if (!hub) return;
  hub->UnregisterJsonEvent(GlobalEventName::EventName_CreateSceneUI, Handler::Bind(this, &SceneNewbieTip::OnCreateSceneUI));
  hub->UnregisterJsonEvent(GlobalEventName::EventName_PostBeginInterlude, Handler::Bind(this, &SceneNewbieTip::OnPostBeginInterlude));
  hub->UnregisterJsonEvent(GlobalEventName::ActorEventName_IconClick, Handler::Bind(this, &SceneNewbieTip::OnIconClick));
}

void SceneNewbieTip::OnCreateSceneUI(const std::any& data) {
  ISceneUI* const* payload = std::any_cast<ISceneUI*>(&data);
  ISceneUI* ui = payload ? *payload : nullptr;
  // CreateUI belongs to the window side of the HUD, so a HUD that is not a WindowBase gets no
  // finger.
  auto* window = dynamic_cast<WindowBase*>(ui);
  if (!window || !mSceneRoot) return;
  // The first key actor the HUD was given that has an icon.
  ISceneUI::ItemMap& items = ui->GetItemMap();
  // Goes in key list order: if the first actor has no icon and the second has one, the second gets
  // the finger.
  for (const engine::Ref<Actor>& actor : mSceneRoot->KeyActorList()) {
    auto found = actor ? items.find(actor->Name) : items.end();
    engine::GameObject* icon = found != items.end() ? found->second.get() : nullptr;
    if (!icon) continue;
    // The icon itself is the parent when it has no such child.
    engine::GameObject* root = icon->FindChild(kIconRoot);
    mNewbieFiger = window->CreateUI(kFingerTemplate, root ? root : icon);
    mNewbieActor = actor.get();
    return;
  }
}

void SceneNewbieTip::OnPostBeginInterlude(const std::any&) {
  if (!CanShowTip()) return;
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return;
  // The order must match the positions NewbieWindow::OnCreated reads: the delay first, then the
  // callback.
  mTipTextWin = stack->CreateWindow(NewbieWindow::kWindowName, NewbieWindow::kUIGroup,
                                    {NewbieDelay, Action::Bind(this, &SceneNewbieTip::OnTipFinished)});
}

void SceneNewbieTip::OnTipFinished() {
  if (engine::GameObject* window = mTipTextWin.get()) engine::Destroy(window);
  if (engine::GameObject* finger = mNewbieFiger.get()) finger->SetActive(true);
}

void SceneNewbieTip::OnIconClick(const std::any& data) {
  Actor* const* tapped = std::any_cast<Actor*>(&data);
  // Icons of other actors leave the finger in place.
  if (!tapped || !*tapped || *tapped != mNewbieActor.get()) return;
  DestroyFinger();
}

void SceneNewbieTip::DestroyFinger() {
  if (engine::GameObject* finger = mNewbieFiger.get()) engine::Destroy(finger);
  mNewbieFiger = nullptr;
  mNewbieActor = nullptr;
}

void SceneNewbieTip::OnDestroy() {
  // The window sits on a window stack and the finger under a HUD icon, so they are destroyed
  // explicitly.
  if (engine::GameObject* window = mTipTextWin.get()) engine::Destroy(window);
  if (engine::GameObject* finger = mNewbieFiger.get()) engine::Destroy(finger);
}

bool SceneNewbieTipStation::ShowCondition() const {
  const SceneData* data = mSceneRoot ? mSceneRoot->SceneData() : nullptr;
  // A missing record counts as nothing found; a count of 0 shows the tip, 1 does not.
  return !data || data->GetFoundKeyCount() <= 0;
}

bool SceneNewbieTipStation::CanShowTip() {
  if (ShowCondition()) return true;
  // A refused tip also ends the listening, so this check changes state.
  Unregister();
  return false;
}

void SceneNewbieTipStation::Register() {
  // The base handlers are kept and the find event is added; Unregister mirrors this pair.
  SceneNewbieTip::Register();
  if (EventHandler* hub = Hub())
    hub->RegisterJsonEvent(GlobalEventName::EventName_ActorBeFound, Handler::Bind(this, &SceneNewbieTipStation::OnActorBeFound));
}

void SceneNewbieTipStation::Unregister() {
  SceneNewbieTip::Unregister();
  if (EventHandler* hub = Hub())
    hub->UnregisterJsonEvent(GlobalEventName::EventName_ActorBeFound, Handler::Bind(this, &SceneNewbieTipStation::OnActorBeFound));
}

void SceneNewbieTipStation::OnActorBeFound(const std::any&) {
  // While the record still counts no found key, the handlers and the finger stay.
  if (ShowCondition()) return;
  Unregister();
  DestroyFinger();
}

}  // namespace vh
