/*
 * Connects the scene's events to the switcher: initialisation sets up the start state, the scene
 * start announces it, and a touch event asks for a switch.
 */
#include "modes/daynight/SceneDayNightLogic.h"

#include "core/events/GlobalEventName.h"
#include "platform/log/Debug.h"
#include "ui/windows/WindowParams.h"
#include "scene/root/Scene.h"

namespace vh {

void SceneDayNightLogic::OnInitial() {
  SceneLogic::OnInitial();
  Scene* scene = SceneRoot();
  // After a failed setup no touch handler is registered, so touch events start nothing here.
  if (!scene || !mSwitcher.Setup(scene, InitDayNightState)) return;
  scene->EventHandler().RegisterJsonEvent(
      GlobalEventName::EventName_TouchSwitchDayNight,
      EventCallback::OnEventResponseHandler::Bind(this, &SceneDayNightLogic::OnTouchSwitchDayNight));
}

void SceneDayNightLogic::OnSceneStart(const std::any& data) {
  SceneLogic::OnSceneStart(data);
  Scene* scene = SceneRoot();
  if (scene && mSwitcher.Valid())
    scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_InitialDayNight, mSwitcher.Day());
}

void SceneDayNightLogic::OnTouchSwitchDayNight(const std::any& data) {
  // The pointer form of any_cast gives null for other or missing data, so a plain touch switches
  // without a follow-up action.
  const vh::Action* done = std::any_cast<vh::Action>(&data);
  std::function<void()> afterFlip;
  if (done && *done) afterFlip = [action = *done] { action(); };
  const DayNightSwitcher::Options options{SwitchDayNightDelay, Fade, {}, false, true};
  if (!mSwitcher.RequestSwitch(this, SceneRoot(), options, std::move(afterFlip)))
    engine::Debug::LogWarning(DayNightSwitcher::kSwitchingWarning);
}

}  // namespace vh
