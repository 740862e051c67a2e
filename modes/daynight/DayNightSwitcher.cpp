/*
 * Keeps the day flag and takes a switch from request to flip. Setup has to succeed first, as
 * RequestSwitch refuses without it; an accepted request starts Run, which waits and then hands two
 * callbacks to the fade mask, one to flip and one to free the switcher for the next request.
 */
#include "modes/daynight/DayNightSwitcher.h"

#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "core/startup/GlobalObjects.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/math/Random.h"
#include "platform/ui/Camera.h"
#include "scene/root/Scene.h"
#include "ui/windows/FadeMaskOpener.h"

namespace vh {

bool DayNightSwitcher::Setup(Scene* scene, DayNightState init) {
  if (!scene || scene->LogicBackgroundColors.size() != 2 || scene->LogicBackgroundNodes.size() != 2) {
    engine::Debug::LogError(kLengthError);
    return false;
  }
  mValid = true;
  switch (init) {
    case DayNightState::Day: mDay = true; break;
    case DayNightState::Night: mDay = false; break;
    case DayNightState::Random: mDay = engine::Random::value() >= 0.5f; break;
  }
  // No event is raised for the start state; the logics announce it themselves at the scene start.
  Apply(scene, mDay);
  return true;
}

void DayNightSwitcher::Apply(Scene* scene, bool day) {
  // Apply is static and can be called without Setup, so it checks the sizes again before indexing.
  if (!scene || scene->LogicBackgroundNodes.size() != 2 || scene->LogicBackgroundColors.size() != 2) return;
  if (scene->LogicBackgroundNodes[0]) scene->LogicBackgroundNodes[0]->SetActive(day);
  if (scene->LogicBackgroundNodes[1]) scene->LogicBackgroundNodes[1]->SetActive(!day);
  GlobalObjects* global = GlobalObjects::GetSingleton();
  engine::Camera* camera = global && global->MainCamera ? global->MainCamera->GetComponent<engine::Camera>() : nullptr;
  if (camera) camera->SetBackgroundColor(scene->LogicBackgroundColors[day ? 0 : 1]);
}

bool DayNightSwitcher::RequestSwitch(engine::Component* host, Scene* scene, const Options& options,
                                     std::function<void()> afterFlip) {
  if (!mValid || mIsSwitching || !host || !scene) return false;
  // Set before the task starts, so a second request is refused even during the delay.
  mIsSwitching = true;
  engine::StartCoroutine(host, Run(engine::Ref<engine::Component>(host), engine::Ref<Scene>(scene), options, std::move(afterFlip)));
  return true;
}

engine::Task DayNightSwitcher::Run(engine::Ref<engine::Component> host, engine::Ref<Scene> scene, Options options,
                                   std::function<void()> afterFlip) {
  if (options.endBubbles && scene) scene->BubbleEndNow();
  co_await engine::WaitForSecondsRealtime(options.delay);
  if (!host || !scene) co_return;
  // The switcher is a member of its host, so both callbacks test the host before they touch this.
  auto willFadeOut = [this, host, scene, followFirst = options.followFirst, afterFlip] {
    if (host && scene) Flip(scene.get(), followFirst, afterFlip);
  };
  // The flag is cleared when the fade ends, not at the flip, so no new switch starts while the
  // mask is still up.
  auto finished = [this, host] {
    if (host) mIsSwitching = false;
  };
  engine::GameObject* parent = options.fadeParent.get();
  if (!parent) {
    FadeMaskOpener::FadeMaskUIOnTop(options.fade, willFadeOut, finished);
  } else if (parent->activeInHierarchy()) {
    FadeMaskOpener::FadeMaskUI(options.fade, parent, willFadeOut, finished);
  } else {
    // A hidden parent (a full-screen window over the countdown) could not run the mask, and
    // the switch would never end; nobody sees the scene, so it flips uncovered.
    willFadeOut();
    finished();
  }
}

void DayNightSwitcher::Flip(Scene* scene, bool followFirst, const std::function<void()>& afterFlip) {
  GameFollow* follow = GameFollow::GetSingleton();
  if (followFirst && follow) follow->OnSwitchSceneTime();
  mDay = !mDay;
  Apply(scene, mDay);
  // Listeners run with the flag, layers and camera colour already changed, and afterFlip runs
  // after them, so its action works on the new state.
  scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_DoSwitchDayNight, mDay);
  if (afterFlip) afterFlip();
  if (!followFirst && follow) follow->OnSwitchSceneTime();
}

}  // namespace vh
