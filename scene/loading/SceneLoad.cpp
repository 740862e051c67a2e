/*
 * Loads one scene step by step as a coroutine: bundle, template, object, check, initialisation.
 * The switch target polls Finished and then asks for Scene, where null means failure. Because the
 * target may be released during a wait, the load tests for that after each wait.
 */
#include "scene/loading/SceneLoad.h"

#include "core/switch/LoadingManager.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"

namespace vh {

// Run takes the shared pointer by value, so the load lives until the coroutine ends even when its
// target has let go of it.
void SceneLoad::Start(const std::shared_ptr<SceneLoad>& load) {
  LoadingManager* loading = LoadingManager::GetSingleton();
  if (!loading) {
    load->Fail("No loading switch to run the scene load on.");
    return;
  }
  engine::StartCoroutine(loading, Run(load));
}

// Leaves no scene but a finished load, which is how the target's Postload learns of the failure.
// mBundleLoaded is kept, so the target's Release still unloads a bundle that did arrive.
void SceneLoad::Fail(const std::string& why) {
  engine::Debug::LogError(why);
  if (engine::GameObject* object = mSceneObject.get()) engine::Destroy(object);
  mSceneObject.Reset();
  mScene.Reset();
  mFinished = true;
}

// Only marks the load; the coroutine cleans up itself at its next StopIfAbandoned.
void SceneLoad::Abandon() {
  mAbandoned = true;
  ForgetScene();
}

bool SceneLoad::StopIfAbandoned() {
  SceneManager* scenes = SceneManager::GetSingleton();
  if (!mAbandoned && scenes) return false;
  // Released (or the catalogue gone) while loading: give the bundle back and make nothing.
  if (mBundleLoaded && scenes) scenes->UnloadScene(mInfo->GroupName());
  mBundleLoaded = false;
  mFinished = true;
  return true;
}

void SceneLoad::ForgetScene() {
  mSceneObject.Reset();
  mScene.Reset();
}

engine::Task SceneLoad::Run(std::shared_ptr<SceneLoad> load) {
  SceneManager* scenes = SceneManager::GetSingleton();
  const SceneInfo* info = load->mInfo.get();
  if (!scenes || !info) {
    load->Fail(std::string(kLoadSceneError) + ": no catalogue row to load.");
    co_return;
  }
  if (!load->mData) {
    load->Fail(std::string(kLoadSceneError) + ": no progress record of " + info->SceneName());
    co_return;
  }
  std::optional<SceneManager::BundleWait> bundle = scenes->LoadScene(*info);
  if (!bundle) {
    // The bundle is still loading or loaded for someone else: nothing of it is ours to wait on.
    load->Fail(std::string(kLoadSceneError) + ": bundle " + info->GroupFileName() + " asked twice.");
    co_return;
  }
  co_await *bundle;
  if (bundle->Error()) {
    load->Fail(kLoadSceneError);
    co_return;
  }
  // Set before the abandon test, because StopIfAbandoned unloads the bundle only when this flag is
  // true.
  load->mBundleLoaded = true;
  if (load->StopIfAbandoned()) co_return;

  std::string templateName = info->GetScenePrefabName(*load->mData);
  if (templateName.empty()) {
    load->Fail(std::string(kLoadSceneError) + ": no template name for " + info->SceneName());
    co_return;
  }
  auto made = SceneManager::GetSingleton()->CreateSceneObject(templateName, info->GroupName());
  co_await made;
  // Comes before the error test, so an abandoned load ends quietly and gives its bundle back
  // instead of logging a failure.
  if (load->StopIfAbandoned()) co_return;
  if (made.Error() || !made.Target()) {
    load->Fail(std::string(kLoadSceneError) + ": no template " + templateName + " in " + info->GroupFileName());
    co_return;
  }
  engine::GameObject* object = engine::Instantiate(made.Target()->get(), SceneManager::GetSingleton()->SceneRootObject());
  if (!object) {
    load->Fail(std::string(kLoadSceneError) + ": template " + templateName + " could not be made.");
    co_return;
  }
  // Stored before the checks below so that Fail can destroy the object if one of them refuses it.
  load->mSceneObject = object;
  ILoadedScene* scene = object->GetComponent<ILoadedScene>();
  if (!scene) {
    load->Fail(std::string(kLoadSceneError) + ": template " + templateName + " has no scene on its root.");
    co_return;
  }
  if (load->mCheck) {
    if (std::string why = load->mCheck(*object); !why.empty()) {
      load->Fail(std::string(kLoadSceneError) + ": " + why);
      co_return;
    }
  }
  load->mScene = scene;
  scene->SceneInitial(load->mInfo, load->mData);
  // Initialising may have destroyed the object, so the reference is tested again before the hook
  // gets it.
  if (load->mAfterInitial && load->mSceneObject) load->mAfterInitial(*object);
  // Set last: once it is true, Postload may start the scene.
  load->mFinished = true;
}

}  // namespace vh
