/*
 * Preload asks for a new window stack and starts the log-out as a task on the loading manager,
 * without waiting for it. Postload holds the switch back until that task sets the shared flag,
 * then opens the opening window.
 */
#include "core/switch/LogoutTarget.h"

#include "core/base/GameConstValues.h"
#include "core/switch/IAuthSteps.h"
#include "core/switch/ISwitchPlayer.h"
#include "core/switch/ISwitchWindows.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"

namespace vh {

WaitReturn LogoutTarget::Preload() {
  *mLogoutFinished = false;
  if (ISwitchWindows* windows = ServiceProvider<ISwitchWindows>::Get()) windows->CreateWindowStack(true);
  if (LoadingManager* manager = LoadingManager::GetSingleton())
    engine::StartCoroutine(manager, LogoutTask(mLogoutFinished));
  else
    engine::Debug::LogError("No loading manager to host the log-out.");
  return WaitReturn::Continue;
}

engine::Task LogoutTarget::LogoutTask(std::shared_ptr<bool> finished) {
  IAuthSteps* auth = ServiceProvider<IAuthSteps>::Get();
  if (auth) {
    // A null wait means there is nothing to wait for, so the result is read at once. The service
    // is looked up again afterwards because its provider may have changed while the task was
    // suspended.
    if (std::shared_ptr<engine::WaitObject> wait = auth->Logout()) co_await wait;
    auth = ServiceProvider<IAuthSteps>::Get();
  }
  // A failed log-out goes on as if it had succeeded.
  if (auth && auth->IsLogoutSuccessed()) engine::Debug::Log(kLogoutSuccessLog);
  else engine::Debug::LogError(kLogoutErrorLog);
  // Runs only after the SDK's answer, whether it succeeded or not, so the local player is logged
  // out in both cases.
  if (ISwitchPlayer* player = ServiceProvider<ISwitchPlayer>::Get()) {
    player->SetOnline(false);
    player->Logout();
  }
  *finished = true;
  engine::PlayerPrefs::DeleteKey(kLoginTypeKey);
}

WaitReturn LogoutTarget::Postload() {
  if (!*mLogoutFinished) return WaitReturn::Wait;
  if (ISwitchWindows* windows = ServiceProvider<ISwitchWindows>::Get())
    mWindow = windows->CreateActiveWindow(std::string(GameConstValues::OpeningWindowName), kOpeningUIGroup,
                                          std::nullopt, SwitchParams{true, true});
  return WaitReturn::Continue;
}

void LogoutTarget::Release() {
  // The reference may already be empty, when Postload never opened the window for instance; then
  // there is nothing to destroy.
  if (engine::GameObject* window = mWindow.get()) engine::Destroy(window);
  mWindow.Reset();
}

}  // namespace vh
