#pragma once
// The switch target that loads the home scene beside the main window: its bundle, its template
// built under the scene root, initialised and made inactive; released with the main window.
#include <memory>

#include "core/switch/ISwitchTarget.h"
#include "home/scene/HomeSceneInfo.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"

namespace vh {

class HomeScene;

inline constexpr const char* kHomeLoadSceneError = "Load scene error";

class HomeSceneTarget final : public ISwitchTarget {
 public:
  explicit HomeSceneTarget(int targetSceneId) : mTargetSceneId(targetSceneId) {}

  // Starts the load and goes on at once.
  WaitReturn Preload() override;
  // Waits until the load has finished, with or without a scene.
  WaitReturn Postload() override;
  void Release() override;
  TargetType Type() const override { return TargetType::None; }
  void SetParam(const SwitchParams&) override {}

  int TargetSceneId() const { return mTargetSceneId; }
  HomeScene* Scene() const;

 private:
  // What the load task and the target share; the task outlives a released target.
  struct LoadState {
    bool finished = false;
    bool released = false;
    bool bundleLoaded = false;
    engine::Ref<HomeScene> scene;
  };
  static engine::Task Load(std::shared_ptr<LoadState> state, HomeSceneInfo info);
  static void Finish(LoadState& state, const HomeSceneInfo& info, bool failed);
  static void ReleaseLoaded(LoadState& state, const HomeSceneInfo& info);

  int mTargetSceneId;
  HomeSceneInfo mSceneInfo;
  bool mHasInfo = false;
  std::shared_ptr<LoadState> mState;
};

}  // namespace vh
