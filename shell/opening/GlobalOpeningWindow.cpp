#include "shell/opening/GlobalOpeningWindow.h"

#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "player/myself/Myself.h"
#include "shell/auth/AuthManager.h"

namespace vh {

bool GlobalOpeningWindow::OnCreated(const WindowParams& param) {
  const bool* sdk = ParamAt<bool>(param, 0);
  const bool* res = ParamAt<bool>(param, 1);
  mSdkStarted = sdk && *sdk;
  mGlobalResLoaded = res && *res;
  engine::StartCoroutine(this, LoadOfflinePlayer());
  return true;
}

engine::Task GlobalOpeningWindow::LoadOfflinePlayer() {
  Myself* myself = Myself::GetSingleton();
  AuthManager* auth = AuthManager::GetSingleton();
  if (!myself || !auth || !auth->Auth()) {
    engine::Debug::LogError("No current player or account bridge to load the player.");
    co_return;
  }
  myself->Initial(auth->Auth()->GetId());
  GlobalObjects* global = GlobalObjects::GetSingleton();
  co_await myself->LoadPlayerData(nullptr, global ? global->Persistent() : nullptr);
  myself->Online = false;
  ReadyToStart();
}

void GlobalOpeningWindow::ReadyToStart() {
  if (LanguageTextBox* text = StartText.get()) {
    text->SetTextId(kStartPromptTextId);
    text->RefreshText();
  }
  if (DynamicEventGameObject* button = StartButton.get())
    button->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &GlobalOpeningWindow::OnStartClick));
  Myself* myself = Myself::GetSingleton();
  if (!myself) return;
  myself->Startup();
  if (PlayerData* record = myself->PlayerData()) record->InitialPlayerData();
  mReady = true;
}

void GlobalOpeningWindow::OnStartClick(engine::PointerEventData&) {
  LoadingManager* loading = LoadingManager::GetSingleton();
  if (!loading) {
    engine::Debug::LogError("No loading manager for the start tap.");
    return;
  }
  loading->SwitchToScene(kFirstSceneId);
}

}  // namespace vh
