/*
 * Runs the first stage of start-up as two strands that meet in mIsFinished. Initial starts a
 * coroutine that loads the configuration and then starts the game procedure, whose finish sets the
 * flag. Do opens the splash, which asks WillFadeOut whether it may close; the first answer after
 * the flag is set also runs the game procedure's Do. If the splash cannot be made, WithoutSplash
 * polls the same two methods once a frame, so both ways end alike.
 */
#include "core/startup/StartupProcedure.h"

#include <filesystem>

#include "core/config/ConfigManager.h"
#include "core/resources/BackendDownloadManager.h"
#include "core/startup/GlobalObjects.h"
#include "core/switch/ISwitchWindows.h"
#include "core/switch/ServiceProvider.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"

namespace vh {

void StartupProcedure::Initial() {
  if (ISwitchWindows* windows = ServiceProvider<ISwitchWindows>::Get()) windows->CreateWindowStack(true);
  else engine::Debug::LogError("No window layer for the first window stack.");
  engine::StartCoroutine(this, ConfigTask());
}

engine::Task StartupProcedure::ConfigTask() {
  GlobalObjects* global = GlobalObjects::GetSingleton();
  ConfigManager* config = ConfigManager::GetSingleton();
  if (!global || !config) {
    engine::Debug::LogError("Start-up needs the global object and the configuration manager.");
    co_return;
  }
  config->SetStorePassword(GlobalObjects::GetStorePassword());
  const std::string webRoot = global->GetWebConfigPath();
  // A null wait object means there is nothing to await. Either way the outcome is judged
  // afterwards, by LoadSuccess in LoadConfiguration. A GameVersion of 1.2 asks for /config/1.2.xml
  // under the web root.
  if (std::shared_ptr<engine::WaitObject> fetch = config->LoadXmlFromUrl(webRoot + "/config/" + global->GameVersion + ".xml"))
    co_await fetch;
  LoadConfiguration();
  if (OnDownloadConfigFinished) OnDownloadConfigFinished();

  const std::string backendResPath = config->GetPlatformString(kBackendResPathKey, "");
  engine::Debug::Log(kBackendResUrlLog + backendResPath);
  if (!backendResPath.empty()) {
    // The configured path is appended to webRoot as it stands; no slash is put between them.
    if (BackendDownloadManager* download = BackendDownloadManager::GetSingleton()) download->LoadPackageFile(webRoot + backendResPath);
  }

  engine::Debug::Log(kStartupFinishedLog);
  if (OnInitialFinished) OnInitialFinished();
  ProcedureBase* game = global->GameProcedure.get();
  if (!game) {
    // Nothing to wait for: the splash may close.
    engine::Debug::LogError("The global object has no game procedure.");
    mIsFinished = true;
    co_return;
  }
  engine::Ref<StartupProcedure> self(this);
  // Keeps a callback that was already set and calls it first. The handle is checked before use, so
  // a finish that comes after this component is destroyed does nothing here. The wrapper is in
  // place before Initial, so a finish reported during that call is caught too.
  game->OnInitialFinished = [previous = game->OnInitialFinished, self] {
    if (previous) previous();
    if (StartupProcedure* startup = self.get()) startup->mIsFinished = true;
  };
  game->Initial();
}

void StartupProcedure::LoadConfiguration() {
  GlobalObjects* global = GlobalObjects::GetSingleton();
  ConfigManager* config = ConfigManager::GetSingleton();
  // The game version is part of the name, so one version does not pick up the configuration cached
  // by another.
  const std::string cacheFile = engine::Application::persistentDataPath() + "/" + global->GameVersion + ".xml";
  if (config->LoadSuccess()) {
    engine::Debug::Log(kLoadRemoteConfigLog);
    config->SaveXmlFile(cacheFile);
    return;
  }
  engine::Debug::Log(kLoadLocalConfigLog);
  std::error_code error;
  // The error_code form of exists does not throw; a failed lookup counts as no cache and ends in
  // the error log, after which start-up still goes on.
  if (std::filesystem::exists(cacheFile, error)) config->LoadXmlFile(cacheFile);
  else engine::Debug::LogError(kConfigHttpGetFailedLog);
}

void StartupProcedure::Do() {
  ISwitchWindows* windows = ServiceProvider<ISwitchWindows>::Get();
  if (!windows) {
    engine::Debug::LogError("No window layer for the splash.");
    return;
  }
  mStartupWindow = windows->CreateTopWindow(
      kStartupWindowName, kStartupUIGroup,
      SwitchParams{WillFadeOutFunc::Bind(this, &StartupProcedure::WillFadeOut),
                   StartupFinishedFunc::Bind(this, &StartupProcedure::OnStartupWindowFinished)});
  if (!mStartupWindow.get()) {
    // A damaged or missing splash must not stop start-up short of the opening window.
    engine::Debug::LogError(kSplashSkippedLog);
    engine::StartCoroutine(this, WithoutSplash());
  }
}

engine::Task StartupProcedure::WithoutSplash() {
  while (WillFadeOut() == WillFadeOutReturn::WFOR_Wait) co_await engine::NextFrame{};
  OnStartupWindowFinished();
}

WillFadeOutReturn StartupProcedure::WillFadeOut() {
  if (!mIsFinished) return WillFadeOutReturn::WFOR_Wait;
  if (!mGameProcedureDone) {
    // Set before Do runs, so that however often the splash asks, the game procedure's Do is
    // started only once.
    mGameProcedureDone = true;
    engine::Debug::Log(kGameProcedureDoLog);
    GlobalObjects* global = GlobalObjects::GetSingleton();
    if (ProcedureBase* game = global ? global->GameProcedure.get() : nullptr) game->Do();
  }
  return WillFadeOutReturn::WFOR_Continue;
}

void StartupProcedure::OnStartupWindowFinished() {
  engine::Debug::Log(kStartupWindowFinishedLog);
  // The handle is empty when start-up went on without a splash; then there is no window to
  // destroy.
  if (engine::GameObject* window = mStartupWindow.get()) engine::Destroy(window);
  mStartupWindow.Reset();
}

}  // namespace vh
