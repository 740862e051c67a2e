/*
 * Carries a screen change from the caller's request to the loading window and back. The public
 * entries differ only in the target they build; they end in the three-argument SwitchTo, which
 * opens the window, hands it a phase function and marks the switch as running. The window then
 * drives AnswerPhase, which passes each phase to the strategy along with the previous and the new
 * target. While mIsSwitching is set, further requests are refused; the EndFadeOut phase clears it.
 */
#include "core/switch/LoadingManager.h"

#include "core/switch/ISwitchPlayer.h"
#include "core/switch/ISwitchTargetFactory.h"
#include "core/switch/ISwitchWindows.h"
#include "core/switch/LogoutTarget.h"
#include "core/switch/ServiceProvider.h"
#include "core/switch/WindowTarget.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"

namespace vh {

// Built on the first call and kept for the whole program, so the returned reference stays valid.
const std::vector<std::string>& LoadingManager::MainWindowSubGroup() {
  static const std::vector<std::string> groups{"shop", "home"};
  return groups;
}

// One strategy object serves every switch that names none, so whatever it keeps is shared between
// those switches.
LoadingManager::LoadingManager() : mDefaultSwitch(std::make_shared<DefaultSwitch>()) {}

bool LoadingManager::SwitchTo(std::shared_ptr<ISwitch> switchProc, TargetPtr target, FadeInAction onFadeInFunc) {
  if (mIsSwitching) return false;
  if (!switchProc || !target) {
    engine::Debug::LogError("A switch needs a strategy and a target.");
    return false;
  }
  // Copied before mPreTarget is overwritten below, because the phases run later and still need the
  // old target. It is null on the first switch.
  TargetPtr pre = mPreTarget;
  engine::Ref<LoadingManager> self(this);
  // Declared as LoadingStateFunc rather than auto: the parameters are std::any, and any_cast finds
  // a value only under its exact stored type. The Ref lets the function outlive the manager; once
  // that is gone, phases answer Continue and the window's task is not held up.
  LoadingStateFunc phase = [self, switchProc, pre, target, onFadeInFunc](LoadingState state) {
    LoadingManager* manager = self.get();
    return manager ? manager->AnswerPhase(state, switchProc, pre, target, onFadeInFunc) : WaitReturn::Continue;
  };
  ISwitchWindows* windows = ServiceProvider<ISwitchWindows>::Get();
  // The window gets its parameters by position: the phase function first, then the minimum loading
  // time as a float.
  if (windows)
    mLoadingWindow = windows->CreateTopWindow(kLoadingWindowName, kLoadingWindowGroup,
                                              SwitchParams{phase, switchProc->MinLoadingTime()});
  if (!mLoadingWindow) engine::Debug::LogError("The loading window did not open.");
  mIsSwitching = true;
  mPreTarget = target;
  // Decided by the type of the target handed in, so a composite counts by its own Type(), not by
  // that of its parts.
  if (target->Type() == TargetType::MainUI) mFallbackList.Add(target);
  return true;
}

WaitReturn LoadingManager::AnswerPhase(LoadingState state, const std::shared_ptr<ISwitch>& switchProc,
                                       const TargetPtr& pre, const TargetPtr& target,
                                       const FadeInAction& onFadeInFunc) {
  switch (state) {
    case LoadingState::BeginFadeIn:
      return switchProc->OnBeginFadeIn(pre, target);
    case LoadingState::EndFadeIn:
      return switchProc->OnEndFadeIn(pre, target, onFadeInFunc);
    case LoadingState::BeginFadeOut:
      return switchProc->OnBeginFadeOut(pre, target);
    case LoadingState::EndFadeOut:
      // The window goes and the flag falls before the strategy is asked, so a switch started from
      // OnEndFadeOut is accepted. If the strategy answers Wait, this case runs again with an empty
      // reference and destroys nothing more.
      if (engine::GameObject* window = mLoadingWindow.get()) engine::Destroy(window);
      mLoadingWindow.Reset();
      mIsSwitching = false;
      return switchProc->OnEndFadeOut(pre, target);
  }
  return WaitReturn::Continue;
}

bool LoadingManager::SwitchTo(TargetPtr target, FadeInAction onFadeInFunc) {
  return SwitchTo(mDefaultSwitch, std::move(target), std::move(onFadeInFunc));
}

// Scenes are built by a higher subsystem, so without its factory the request is refused before any
// switch state changes.
bool LoadingManager::SwitchToScene(int sceneId, FadeInAction onFadeInFunc) {
  ISceneTargetFactory* scenes = ServiceProvider<ISceneTargetFactory>::Get();
  if (!scenes) {
    engine::Debug::LogError("No scene targets to switch to scene " + std::to_string(sceneId));
    return false;
  }
  return SwitchTo(scenes->MakeSceneTarget(sceneId), std::move(onFadeInFunc));
}

bool LoadingManager::SwitchToWindow(const std::string& windowName, const std::string& groupName,
                                    SubGroups subGroupName, SwitchParams param) {
  return SwitchToWindow(windowName, groupName, std::move(subGroupName), FadeInAction{}, std::move(param));
}

bool LoadingManager::SwitchToWindow(const std::string& windowName, const std::string& groupName,
                                    SubGroups subGroupName, FadeInAction onFadeInFunc, SwitchParams param) {
  return SwitchTo(std::make_shared<WindowTarget>(windowName, groupName, std::move(subGroupName), std::move(param)),
                  std::move(onFadeInFunc));
}

// With a last scene of 12 and a target of 5, useUnlock gives 5 and its absence gives 12. With no
// player data the answer is 5 either way, with a warning when useUnlock is off.
int LoadingManager::SceneIdFor(bool useUnlock, int targetSceneId) {
  if (useUnlock) return targetSceneId;
  ISwitchPlayer* player = ServiceProvider<ISwitchPlayer>::Get();
  std::optional<int> last = player ? player->LastSceneId() : std::nullopt;
  if (!last) {
    engine::Debug::LogWarning("No player data loaded; the switch keeps scene id " + std::to_string(targetSceneId));
    return targetSceneId;
  }
  return *last;
}

bool LoadingManager::SwitchToSceneSelector(FadeInAction onFadeInFunc, bool useUnlock, int targetSceneId) {
  // A refused switch must not lose its fallback target, so refuse before taking it.
  if (mIsSwitching) return false;
  targetSceneId = SceneIdFor(useUnlock, targetSceneId);
  // The id is already resolved here; SwitchToMainWindow resolves it again by the same rule. The 0
  // means no id overrides it.
  if (mFallbackList.Count() == 0) return SwitchToMainWindow(std::move(onFadeInFunc), useUnlock, targetSceneId, 0);
  TargetPtr target = mFallbackList.Get();
  // The remembered target still holds the parameters of its earlier use, so they are replaced
  // before it is shown again. SwitchTo then adds it back to the list if its type is MainUI.
  target->SetParam(SwitchParams{targetSceneId, useUnlock});
  return SwitchTo(std::move(target), std::move(onFadeInFunc));
}

bool LoadingManager::SwitchToMainWindow(FadeInAction onFadeInFunc, bool useUnlock, int targetSceneId,
                                        int playermakerbackId) {
  if (mIsSwitching) return false;
  targetSceneId = SceneIdFor(useUnlock, targetSceneId);
  // A nonzero playermakerbackId wins over the resolved scene: 7 with scene 3 passes 7, while 0
  // with scene 3 passes 3.
  auto window = std::make_shared<WindowTarget>(kMainWindowName, kMainWindowGroup, MainWindowSubGroup(),
                                               SwitchParams{playermakerbackId != 0 ? playermakerbackId : targetSceneId,
                                                            useUnlock});
  window->SetType(TargetType::MainUI);
  ISceneTargetFactory* scenes = ServiceProvider<ISceneTargetFactory>::Get();
  IHomeTargetFactory* home = ServiceProvider<IHomeTargetFactory>::Get();
  if (!scenes || !home) {
    engine::Debug::LogError("No scene or home targets for the main window.");
    return false;
  }
  // The window comes before the home scene in the list given to the composite.
  return SwitchTo(scenes->MakeMultiTarget({window, home->MakeHomeSceneTarget(kHomeSceneId)}), std::move(onFadeInFunc));
}

// Takes the scene id as given, without SceneIdFor, and passes it as the only parameter. The window
// is the target itself here, so its MainUI type puts it among the fallbacks.
bool LoadingManager::SwitchToPlayerSceneWindow(FadeInAction onFadeInFunc, int targetSceneId) {
  auto window = std::make_shared<WindowTarget>(kPlayerMakerWindowName, kPlayerMakerWindowGroup, std::nullopt,
                                               SwitchParams{targetSceneId});
  window->SetType(TargetType::MainUI);
  return SwitchTo(std::move(window), std::move(onFadeInFunc));
}

bool LoadingManager::SwitchToLogout() { return SwitchTo(std::make_shared<LogoutTarget>(), FadeInAction{}); }

}  // namespace vh
