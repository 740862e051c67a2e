#pragma once
// The second procedure: waits for the account bridge, registers the game-event listeners,
// loads the global UI and scene bundles and the two shared resource holders; its Do opens the
// opening window with what succeeded.
#include <memory>

#include "core/events/IFollow.h"
#include "core/startup/GlobalResHelper.h"
#include "core/startup/ProcedureBase.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"

namespace vh {

inline constexpr const char* kAuthBeginInitialLog = "Auth begin initial.";
inline constexpr const char* kAuthInitialFailedLog = "failed to auth initial.";
inline constexpr const char* kAuthInitialSuccessLog = "Auth initial success.";
inline constexpr const char* kLoadGameErrorLog = "Load game error";
inline constexpr const char* kGlobalResGroup = "global";
inline constexpr const char* kUiGlobalBundle = "ui_global";
inline constexpr int kAuthRetryTextId = 1227;

class GameProcedure : public ProcedureBase {
 public:
  void Initial() override;
  void Do() override;
  void TouchFinished();

  GlobalResHelper* GlobalSceneResHelper() const { return mGlobalSceneResHelper.get(); }
  GlobalResHelper* GlobalUIResHelper() const { return mGlobalUIResHelper.get(); }
  // The achievement listener; its owner casts it to its own type.
  const std::shared_ptr<IFollow>& AchievementFollow() const { return mAchievementFollow; }
  bool SdkInitialSuccess() const { return mSdkInitialSuccess; }
  bool GlobalResIntialSuccess() const { return mGlobalResIntialSuccess; }

 private:
  engine::Task InitialTask();
  engine::Task WaitForAuth();
  void RegisterFollows();
  engine::Task LoadGlobalResources();

  engine::Ref<GlobalResHelper> mGlobalSceneResHelper;
  engine::Ref<GlobalResHelper> mGlobalUIResHelper;
  std::shared_ptr<IFollow> mAchievementFollow;
  bool mSdkInitialSuccess = false;
  bool mGlobalResIntialSuccess = false;
  int mBoxAnswer = 0;  // +1 OK, -1 Cancel
};

}  // namespace vh
