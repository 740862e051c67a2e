#include "shell/opening/GlobalOpeningWindow.h"

#include "core/switch/LoadingManager.h"
#include "platform/log/Debug.h"

namespace vh {

bool GlobalOpeningWindow::OnCreated(const WindowParams& param) {
  const bool* sdk = ParamAt<bool>(param, 0);
  const bool* res = ParamAt<bool>(param, 1);
  mSdkStarted = sdk && *sdk;
  mGlobalResLoaded = res && *res;
  if (LanguageTextBox* text = StartText.get()) {
    text->SetTextId(kStartPromptTextId);
    text->RefreshText();
  }
  if (DynamicEventGameObject* button = StartButton.get())
    button->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &GlobalOpeningWindow::OnStartClick));
  return true;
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
