/*
 * Loads the home scene in a coroutine while the switch goes on, and gives it back on release.
 * Preload looks up the scene's row and starts Load; Postload holds the switch until the shared
 * LoadState is finished. Each way out of Load passes through Finish. The end of the load and the
 * release can come in either order, and whichever comes second does the clean-up.
 */
#include "home/scene/HomeSceneTarget.h"

#include "core/switch/LoadingManager.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeScene.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "scene/catalogue/SceneManager.h"

namespace vh {

WaitReturn HomeSceneTarget::Preload() {
  mState = std::make_shared<LoadState>();
  HomeManager* manager = HomeManager::GetSingleton();
  const HomeSceneInfo* info = manager ? manager->GetHomeSceneInfo(mTargetSceneId) : nullptr;
  LoadingManager* loading = LoadingManager::GetSingleton();
  if (!info || !loading) {
    engine::Debug::LogError(kHomeLoadSceneError);
    // Marked finished although nothing was started, because Postload would otherwise wait forever.
    mState->finished = true;
    return WaitReturn::Continue;
  }
  mSceneInfo = *info;
  mHasInfo = true;
  engine::StartCoroutine(loading, Load(mState, mSceneInfo));
  return WaitReturn::Continue;
}

WaitReturn HomeSceneTarget::Postload() {
  return !mState || mState->finished ? WaitReturn::Continue : WaitReturn::Wait;
}

HomeScene* HomeSceneTarget::Scene() const { return mState ? mState->scene.get() : nullptr; }

// State and row are taken by value: the coroutine frame owns its copies, which stay valid after
// the target is gone.
engine::Task HomeSceneTarget::Load(std::shared_ptr<LoadState> state, HomeSceneInfo info) {
  HomeManager* manager = HomeManager::GetSingleton();
  std::optional<HomeManager::BundleWait> bundle = manager ? manager->LoadHomeScene(info) : std::nullopt;
  if (!bundle) {
    Finish(*state, info, true);
    co_return;
  }
  co_await *bundle;
  if (bundle->Error()) {
    Finish(*state, info, true);
    co_return;
  }
  // Set before the check for a release, so that a release noticed from here on also unloads the
  // bundle.
  state->bundleLoaded = true;
  // The manager is fetched again after each wait, since it may have gone in the meantime.
  if (state->released || !(manager = HomeManager::GetSingleton())) {
    Finish(*state, info, false);
    co_return;
  }
  auto made = manager->CreateHomeSceneObject(info.ResName, info.GroupName);
  co_await made;
  SceneManager* scenes = SceneManager::GetSingleton();
  manager = HomeManager::GetSingleton();
  if (state->released || !manager || made.Error() || !made.Target()) {
    // A release during the load is no error, so the message is logged only while the scene is
    // still wanted.
    Finish(*state, info, !state->released);
    co_return;
  }
  engine::GameObject* object = engine::Instantiate(made.Target()->get(), scenes ? scenes->SceneRootObject() : nullptr);
  auto* scene = object ? object->GetComponent<HomeScene>() : nullptr;
  if (!scene) {
    if (object) engine::Destroy(object);
    Finish(*state, info, true);
    co_return;
  }
  state->scene = scene;
  scene->Initial(HomeManager::HomeScenePrefix + info.GroupName);
  manager->SetCurrentScene(scene);
  object->SetActive(false);
  Finish(*state, info, false);
}

void HomeSceneTarget::Finish(LoadState& state, const HomeSceneInfo& info, bool failed) {
  if (failed) engine::Debug::LogError(kHomeLoadSceneError);
  state.finished = true;
  // Released while loading: what the load made is given back now.
  if (state.released) ReleaseLoaded(state, info);
}

// While the load is still running this only sets the flag, and Finish cleans up later.
void HomeSceneTarget::Release() {
  if (!mState) return;
  mState->released = true;
  if (mState->finished && mHasInfo) ReleaseLoaded(*mState, mSceneInfo);
}

// Gives back only what the load reached: if the template failed after the bundle came, there is no
// scene to destroy but the bundle is still unloaded. Both marks are cleared, so a second release
// does nothing.
void HomeSceneTarget::ReleaseLoaded(LoadState& state, const HomeSceneInfo& info) {
  HomeManager* manager = HomeManager::GetSingleton();
  if (HomeScene* scene = state.scene.get()) {
    scene->Release();
    engine::Destroy(scene->gameObject());
    // Another scene that has become current in the meantime stays.
    if (manager && manager->CurrentScene() == scene) manager->SetCurrentScene(nullptr);
  }
  state.scene.Reset();
  if (manager && state.bundleLoaded) manager->UnloadHomeScene(info.GroupName);
  state.bundleLoaded = false;
}

}  // namespace vh
