#pragma once
// What the scene targets share: the row, the record, the load, the post-load step that starts
// the scene (or opens the failed-load window) and the release.
#include <memory>

#include "core/switch/ISwitchTarget.h"
#include "scene/loading/SceneLoad.h"

namespace vh {

class SceneData;

class SceneTargetBase : public ISwitchTarget {
 public:
  explicit SceneTargetBase(int targetSceneId) : mTargetSceneId(targetSceneId) {}

  // Wait until the load ends; then start the scene, or without one open the failed-load
  // window, and go on either way.
  WaitReturn Postload() override;
  // Releases and destroys a loaded scene, and unloads the bundle only when this target loaded it.
  void Release() override;
  TargetType Type() const override { return TargetType::None; }
  void SetParam(const SwitchParams&) override {}

  int TargetSceneId() const { return mTargetSceneId; }
  const std::shared_ptr<const vh::SceneInfo>& SceneInfo() const { return mSceneInfo; }
  vh::SceneData* SceneData() const { return mSceneData; }
  // The loaded scene root, none until loaded.
  ILoadedScene* Scene() const { return mLoad ? mLoad->Scene() : nullptr; }
  bool LoadFinished() const { return mLoad && mLoad->Finished(); }

 protected:
  void SetRow(std::shared_ptr<const vh::SceneInfo> info, vh::SceneData* data) {
    mSceneInfo = std::move(info);
    mSceneData = data;
  }
  // Makes the load of the row and record and starts it; the hook lets a run check and brief
  // the loaded object.
  std::shared_ptr<SceneLoad> StartLoad(SceneLoad::ObjectCheck check = {}, SceneLoad::AfterInitial after = {});

 private:
  int mTargetSceneId;
  std::shared_ptr<const vh::SceneInfo> mSceneInfo;
  vh::SceneData* mSceneData = nullptr;
  std::shared_ptr<SceneLoad> mLoad;
  bool mPostloaded = false;
};

}  // namespace vh
