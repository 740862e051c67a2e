/*
 * Carries a scene target from the started load to its release. Postload is polled until the load
 * ends, and Release works at any stage.
 */
#include "scene/loading/SceneTargetBase.h"

#include "platform/object/World.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/loading/SceneFailedLoadWindow.h"

namespace vh {

std::shared_ptr<SceneLoad> SceneTargetBase::StartLoad(SceneLoad::ObjectCheck check, SceneLoad::AfterInitial after) {
  mLoad = std::make_shared<SceneLoad>(mSceneInfo, mSceneData);
  mLoad->SetObjectCheck(std::move(check));
  mLoad->SetAfterInitial(std::move(after));
  SceneLoad::Start(mLoad);
  return mLoad;
}

WaitReturn SceneTargetBase::Postload() {
  if (!mLoad) return WaitReturn::Continue;
  if (!mLoad->Finished()) return WaitReturn::Wait;
  // Further polls must not start the scene or open the window a second time.
  if (mPostloaded) return WaitReturn::Continue;
  mPostloaded = true;
  if (ILoadedScene* scene = mLoad->Scene()) scene->Do();
  else SceneFailedLoadWindow::Open(mSceneInfo);
  return WaitReturn::Continue;
}

void SceneTargetBase::Release() {
  if (!mLoad) return;
  // An unfinished load still owns its bundle and gives it back itself.
  if (!mLoad->Finished()) {
    mLoad->Abandon();
    return;
  }
  if (ILoadedScene* scene = mLoad->Scene()) {
    scene->Release();
    // Asked again because the scene's own Release may already have destroyed the object.
    if (engine::GameObject* object = mLoad->SceneObject()) engine::Destroy(object);
  }
  mLoad->ForgetScene();
  // Runs for a failed load too, if its bundle had arrived.
  if (mLoad->BundleLoaded() && mSceneInfo) {
    if (SceneManager* scenes = SceneManager::GetSingleton()) scenes->UnloadScene(mSceneInfo->GroupName());
    mLoad->ForgetBundle();
  }
}

}  // namespace vh
