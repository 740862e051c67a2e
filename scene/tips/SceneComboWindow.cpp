/*
 * Drives the combo display from two events on the scene's hub. A find starts the ShowCombo
 * coroutine, or restarts it with a higher count, and its handle doubles as the sign that a combo
 * is running. EndTime, reached by an empty bar or a wrong tap, resets the count and puts the bonus
 * back to the ordinary seconds.
 */
#include "scene/tips/SceneComboWindow.h"

#include <string>

#include "core/config/GameSetting.h"
#include "core/events/GlobalEventName.h"
#include "platform/loop/WaitObject.h"
#include "scene/actor/Actor.h"
#include "scene/root/ActorTag.h"
#include "ui/effects/TweenReplay.h"

namespace vh {
namespace {

using Handler = EventCallback::OnEventResponseHandler;

const GameSetting* Settings() { return GameSetting::GetSingleton(); }

}  // namespace

bool SceneComboWindow::OnCreated(const WindowParams& param) {
  Scene* const* scene = ParamAt<Scene*>(param, 0);
  ISceneEndlessTimeLogic* const* logic = ParamAt<ISceneEndlessTimeLogic*>(param, 1);
  if (!scene || !*scene) return false;
  mSceneRoot = *scene;
  EndlessLogic = logic ? *logic : nullptr;
  EventHandler& hub = mSceneRoot->EventHandler();
  hub.RegisterJsonEvent(GlobalEventName::ActorEventName_FoundOut, Handler::Bind(this, &SceneComboWindow::OnActorFound));
  hub.RegisterJsonEvent(GlobalEventName::ActorEventName_ActorPreClick, Handler::Bind(this, &SceneComboWindow::OnSceneClick));
  return true;
}

void SceneComboWindow::OnActorFound(const std::any&) {
  // The first find of a combo leaves the bonus alone; a later one raises the count and refills the
  // bar.
  if (ComboRunning()) {
    SetBonus(Settings() ? Settings()->EndlessComboClickAddTime() : 0);
    engine::StopCoroutine(mShowCombo);
  }
  mShowCombo = engine::StartCoroutine(this, ShowCombo());
}

void SceneComboWindow::OnSceneClick(const std::any& data) {
  if (!ComboRunning()) return;
  Actor* const* tapped = std::any_cast<Actor*>(&data);
  const Actor* actor = tapped ? *tapped : nullptr;
  // Only a non-key actor below an ActorTag breaks the combo; other taps are ignored.
  if (!actor || actor->IsKey || !actor->GetComponentInParent<ActorTag>(true)) return;
  engine::StopCoroutine(mShowCombo);
  EndTime();
}

engine::Task SceneComboWindow::ShowCombo() {
  ShowTime();
  const int comboTime = Settings() ? Settings()->EndlessComboClickTime() : 0;
  // The bar goes from 1 to 0 in about comboTime seconds: with Speed 0.1 and 5 seconds, each tick
  // takes 0.02. A time of zero empties it on the first tick.
  const float step = comboTime > 0 ? Speed / static_cast<float>(comboTime) : 1.0f;
  for (;;) {
    engine::Slider* slider = TimeSlider.get();
    if (slider) slider->SetValue(slider->value() - step);
    if (!slider || slider->value() <= 0.0f) {
      EndTime();
      co_return;
    }
    co_await engine::WaitForSeconds{Speed};
  }
}

void SceneComboWindow::ShowTime() {
  ++mCount;
  if (ComboCount) ComboCount->SetText(std::to_string(mCount));
  if (Cg) Cg->SetAlpha(1.0f);
  if (Ts) ReplayTween(*Ts, true);
  if (Tp) ReplayTween(*Tp, true);
  if (TimeSlider) TimeSlider->SetValue(1.0f);
}

void SceneComboWindow::EndTime() {
  SetBonus(Settings() ? Settings()->EndlessCorrectClickTime() : 0);
  mShowCombo = {};
  if (Cg) Cg->SetAlpha(0.0f);
  mCount = 0;
}

void SceneComboWindow::SetBonus(int seconds) {
  if (ISceneEndlessTimeLogic* logic = EndlessLogic.get()) logic->AddTimeSeconds(seconds);
}

}  // namespace vh
