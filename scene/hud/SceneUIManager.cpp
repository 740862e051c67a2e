/*
 * Answers a scene's request for its HUD: the handler set up in Awake calls the subclass's
 * CreateSceneUI, which opens a window, and hands the result, possibly null, to the requester's
 * callback.
 */
#include "scene/hud/SceneUIManager.h"

#include "core/events/GlobalEventName.h"
#include "platform/log/Debug.h"
#include "scene/root/Scene.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void SceneUIManager::Awake() {
  mSceneRoot = GetComponent<Scene>();
  Scene* scene = mSceneRoot.get();
  if (!scene) {
    engine::Debug::LogError("A HUD manager needs a Scene on its object: " + gameObject()->name());
    return;
  }
  engine::Ref<SceneUIManager> self(this);
  scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_RequestCreateSceneUI, [self](const std::any& data) {
    // A payload of another type gives null here instead of throwing, and self turns false once
    // this manager is gone, so a late event does nothing.
    const auto* callback = std::any_cast<RequestSceneUICallback>(&data);
    if (!self || !callback || !*callback) return;
    (*callback)(self->CreateSceneUI());
  });
}

ISceneUI* SceneUIManager::OpenSceneUI(const std::string& windowName, const std::string& uiGroup) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) {
    engine::Debug::LogError("No window stack for the scene HUD " + windowName);
    return nullptr;
  }
  // Position 0 is where the HUD window looks for its Scene.
  engine::GameObject* window = stack->CreateWindow(windowName, uiGroup, WindowParams{mSceneRoot.get()});
  return window ? window->GetComponent<ISceneUI>() : nullptr;
}

}  // namespace vh
