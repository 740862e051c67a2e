/*
 * Offers a way out after a scene failed to load. Open puts the window on the active stack,
 * OnCreated keeps the scene's row and listens for taps, and Refetch renews the download before
 * BackToSelector leaves for the scene selector.
 */
#include "scene/loading/SceneFailedLoadWindow.h"

#include "core/resources/BackendDownloadManager.h"
#include "core/switch/LoadingManager.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "scene/data/SceneInfo.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

engine::GameObject* SceneFailedLoadWindow::Open(const std::shared_ptr<const SceneInfo>& info) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) {
    engine::Debug::LogError("No window stack for the failed-load window.");
    return nullptr;
  }
  // A missing row travels as an empty value, so mSceneInfo stays null and a tap only goes back to
  // the selector.
  WindowParams params{info ? std::any(info) : std::any()};
  return stack->CreateWindow(kWindowName, kUIGroup, params);
}

bool SceneFailedLoadWindow::OnCreated(const WindowParams& param) {
  if (const auto* info = ParamAt<std::shared_ptr<const SceneInfo>>(param, 0)) mSceneInfo = *info;
  if (engine::GameObject* background = Background.get())
    DynamicEventGameObject::Get(background)
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SceneFailedLoadWindow::OnBackgroundClick));
  return true;
}

void SceneFailedLoadWindow::Refetch() {
  // Set at the first tap and held through the delay, so a second tap can't drop the bundle again
  // or start another switch.
  if (mClicked) return;
  mClicked = true;
  if (mSceneInfo) {
    if (BackendDownloadManager* downloads = BackendDownloadManager::GetSingleton()) {
      const std::string group = mSceneInfo->GroupFileName();
      // Dropping comes before queueing; when nothing could be dropped this only warns and the
      // bundle is queued all the same.
      if (!downloads->RemoveResource(group)) engine::Debug::LogWarning("No downloaded files to drop of " + group);
      downloads->InsertDownloadToNext(group);
    }
  }
  engine::StartCoroutine(this, BackToSelector());
}

engine::Task SceneFailedLoadWindow::BackToSelector() {
  co_await engine::WaitForSeconds{kSwitchDelay};
  LoadingManager* loading = LoadingManager::GetSingleton();
  // The window closes from the switch's fade-in callback, which may run after the window is gone,
  // so it holds a Ref and checks it.
  engine::Ref<engine::GameObject> self(gameObject());
  auto closeSelf = [self] {
    if (engine::GameObject* window = self.get()) engine::Destroy(window);
  };
  // A switch that is refused (another one runs) leaves the window to be tapped again.
  if (!loading || !loading->SwitchToSceneSelector(FadeInAction(closeSelf), false, 0)) mClicked = false;
}

}  // namespace vh
