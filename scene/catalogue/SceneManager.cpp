#include "scene/catalogue/SceneManager.h"

#include "core/resources/ResourceManager.h"
#include "platform/object/Ref.h"

namespace vh {
namespace {

template <class T>
void Fail(const ProgressCallbackPtr<T>& cb, const std::string& why) {
  cb->TouchError(MakeAsyncError(why));
}

}  // namespace

WaitForProgressCallback<std::string> SceneManager::LoadGlobalScene() {
  WaitForProgressCallback<std::string> wait{std::string(kScenesGlobalGroup)};
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!resources) {
    Fail(wait.ProgressCallback(), "No resource manager for the global scene.");
    return wait;
  }
  mGlobalSceneLoading = true;
  engine::Ref<SceneManager> self(this);
  auto relay = std::make_shared<ProgressCallback<std::string>>();
  auto target = wait.ProgressCallback();
  relay->OnFinish.Add([self, target](const std::string& group, const std::any&) {
    if (SceneManager* manager = self.get()) {
      manager->mGlobalSceneLoading = false;
      manager->mGlobalSceneLoaded = true;
    }
    target->TouchFinish(group);
  });
  relay->OnError.Add([self, target](const AsyncError& error, const std::any&) {
    if (SceneManager* manager = self.get()) manager->mGlobalSceneLoading = false;
    target->TouchError(error);
  });
  resources->LoadAssetBundleAsync(kScenesGlobalGroup, relay);
  return wait;
}

IGlobalScene::TemplateWait SceneManager::CreateGameObject(const std::string& name, const std::string& groupName) {
  TemplateWait wait;
  if (ResourceManager* resources = ResourceManager::GetSingleton())
    resources->CreateResourceAsync<engine::TemplateAsset>(name, kScenesGroupPrefix + groupName, wait.ProgressCallback());
  else
    Fail(wait.ProgressCallback(), "No resource manager for " + name);
  return wait;
}

}  // namespace vh
