#pragma once
// The first procedure: a new active window stack, the remote configuration (or its cache), the
// background download's manifest, then the game procedure; its Do shows the splash, which
// closes once the game procedure has finished.
#include <functional>

#include "core/startup/ProcedureBase.h"
#include "platform/loop/Task.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

inline constexpr const char* kLoadRemoteConfigLog = "Load remote config file.";
inline constexpr const char* kLoadLocalConfigLog = "Load local config file.";
inline constexpr const char* kConfigHttpGetFailedLog = "Failed to config httpGet.";
inline constexpr const char* kBackendResUrlLog = "backend res url: ";
inline constexpr const char* kStartupFinishedLog = "StartupProcedure Finished.";
inline constexpr const char* kGameProcedureDoLog = "GameProcedure Do.";
inline constexpr const char* kStartupWindowFinishedLog = "OnStartupWindowFinished";
inline constexpr const char* kBackendResPathKey = "BackendResPath";
inline constexpr const char* kStartupWindowName = "StartupWindow";
inline constexpr const char* kStartupUIGroup = "startup";
inline constexpr const char* kSplashSkippedLog = "The splash cannot be shown; start-up goes on without it.";

// The answer the splash gets before it closes (WFOR_Wait 0, WFOR_Continue 1).
enum class WillFadeOutReturn : int { WFOR_Wait = 0, WFOR_Continue = 1 };
using WillFadeOutFunc = engine::Callback<WillFadeOutReturn()>;
using StartupFinishedFunc = engine::Callback<void()>;

class StartupProcedure : public ProcedureBase {
 public:
  std::function<void()> OnDownloadConfigFinished;

  void Initial() override;
  void Do() override;

  bool IsFinished() const { return mIsFinished; }

 private:
  engine::Task ConfigTask();
  void LoadConfiguration();
  WillFadeOutReturn WillFadeOut();
  void OnStartupWindowFinished();
  // Start-up as the splash would run it, when it cannot be shown: wait for the game procedure, then go on.
  engine::Task WithoutSplash();

  engine::Ref<engine::GameObject> mStartupWindow;
  bool mIsFinished = false;
  bool mGameProcedureDone = false;
};

}  // namespace vh
