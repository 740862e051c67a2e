#pragma once
// One scene being loaded for a switch target: bundle, template, object under the scene root,
// scene root initialised. It runs as a task on the loading switch's object, so it outlives the
// scene being released. Every failure ends the load without a scene, so the target never
// waits for ever and never reaches a missing scene.
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "scene/data/SceneInfo.h"
#include "scene/services/ILoadedScene.h"

namespace vh {

class SceneData;

inline constexpr const char* kLoadSceneError = "Load scene error";

class SceneLoad {
 public:
  // Why the loaded object cannot be played, or empty; asked before the scene is initialised.
  using ObjectCheck = std::function<std::string(engine::GameObject& sceneObject)>;
  // Runs right after the scene root was initialised.
  using AfterInitial = std::function<void(engine::GameObject& sceneObject)>;

  SceneLoad(std::shared_ptr<const SceneInfo> info, SceneData* data) : mInfo(std::move(info)), mData(data) {}

  void SetObjectCheck(ObjectCheck check) { mCheck = std::move(check); }
  void SetAfterInitial(AfterInitial after) { mAfterInitial = std::move(after); }

  // Starts the load on the loading switch's object.
  static void Start(const std::shared_ptr<SceneLoad>& load);

  bool Finished() const { return mFinished; }
  // The scene root; null until loaded and after a failure or once its object is gone.
  ILoadedScene* Scene() const { return mScene.get(); }
  engine::GameObject* SceneObject() const { return mSceneObject.get(); }
  const std::shared_ptr<const SceneInfo>& Info() const { return mInfo; }
  // The bundle was loaded by this load, so its target unloads it.
  bool BundleLoaded() const { return mBundleLoaded; }
  // Forgets the scene (after its release); the bundle flag too once unloaded.
  void ForgetScene();
  void ForgetBundle() { mBundleLoaded = false; }
  // The target was released before the load ended: what the load still makes is given back.
  void Abandon();

 private:
  static engine::Task Run(std::shared_ptr<SceneLoad> load);
  void Fail(const std::string& why);
  // True (the load ended) when the load was abandoned or the catalogue is gone.
  bool StopIfAbandoned();

  std::shared_ptr<const SceneInfo> mInfo;
  SceneData* mData;
  ObjectCheck mCheck;
  AfterInitial mAfterInitial;
  engine::Ref<engine::GameObject> mSceneObject;
  engine::Ref<ILoadedScene> mScene;
  bool mFinished = false;
  bool mBundleLoaded = false;
  bool mAbandoned = false;
};

}  // namespace vh
