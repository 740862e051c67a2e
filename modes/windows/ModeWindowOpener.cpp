/*
 * Gives the play modes short ways to open a window by name, to leave for the scene selector and to
 * still an advert icon. Each looks up its manager or player when called and does nothing further
 * if that is absent.
 */
#include "modes/windows/ModeWindowOpener.h"

#include "core/switch/LoadingManager.h"
#include "platform/log/Debug.h"
#include "platform/tween/UITweener.h"
#include "scene/services/IScenePlayer.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

engine::GameObject* OpenModeWindow(const std::string& name, const WindowParams& params, const std::string& group) {
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  return stack ? stack->CreateWindow(name, group, params) : nullptr;
}

void LeaveToSceneSelector() {
  engine::Debug::Log(kLeaveLog);
  if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchToSceneSelector({}, false, 0);
}

void StopBlinkForInfiniteTicket(engine::GameObject* icon) {
  IScenePlayer* player = ScenePlayer();
  if (!icon || !player || !player->InfiniteAdTicket()) return;
  // Only the tween component is disabled; the icon itself stays visible.
  if (auto* blink = icon->GetComponent<engine::UITweener>()) blink->SetEnabled(false);
}

}  // namespace vh
