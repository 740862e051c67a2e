#pragma once
// The loading switch: every change of screen goes through here. It opens the loading window,
// whose phases it answers with the switch's strategy, and remembers the latest target (released
// by the next switch) and the two latest main-UI targets as fallbacks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/switch/DefaultSwitch.h"
#include "core/switch/ISwitch.h"
#include "core/switch/LoadingState.h"
#include "core/util/FixedList.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

inline constexpr const char* kLoadingWindowName = "LoadingWindow";
inline constexpr const char* kLoadingWindowGroup = "global";
inline constexpr const char* kMainWindowName = "MainWindow";
inline constexpr const char* kMainWindowGroup = "sceneselector";
inline constexpr const char* kPlayerMakerWindowName = "PlayerMakerWindow";
inline constexpr const char* kPlayerMakerWindowGroup = "playermaker";
inline constexpr int kHomeSceneId = 1;

class LoadingManager : public Singleton<LoadingManager>, public IManagerBase {
 public:
  using TargetPtr = std::shared_ptr<ISwitchTarget>;
  using SubGroups = std::optional<std::vector<std::string>>;

  static const std::vector<std::string>& MainWindowSubGroup();

  LoadingManager();

  void Initial() override {}
  void Release() override {}

  bool IsSwitching() const { return mIsSwitching; }

  // Every switch answers true when it was started, false when it was refused (another runs).
  bool SwitchTo(std::shared_ptr<ISwitch> switchProc, TargetPtr target, FadeInAction onFadeInFunc);
  bool SwitchTo(TargetPtr target, FadeInAction onFadeInFunc = {});
  bool SwitchToScene(int sceneId, FadeInAction onFadeInFunc = {});
  bool SwitchToWindow(const std::string& windowName, const std::string& groupName, SubGroups subGroupName,
                      SwitchParams param);
  bool SwitchToWindow(const std::string& windowName, const std::string& groupName, SubGroups subGroupName,
                      FadeInAction onFadeInFunc, SwitchParams param);
  bool SwitchToSceneSelector(FadeInAction onFadeInFunc, bool useUnlock, int targetSceneId);
  bool SwitchToMainWindow(FadeInAction onFadeInFunc, bool useUnlock, int targetSceneId, int playermakerbackId);
  bool SwitchToPlayerSceneWindow(FadeInAction onFadeInFunc, int targetSceneId);
  bool SwitchToLogout();

  // The loading window's object while a switch runs.
  engine::GameObject* LoadingWindow() const { return mLoadingWindow.get(); }
  int FallbackCount() const { return mFallbackList.Count(); }

 private:
  WaitReturn AnswerPhase(LoadingState state, const std::shared_ptr<ISwitch>& switchProc, const TargetPtr& pre,
                         const TargetPtr& target, const FadeInAction& onFadeInFunc);
  // Without useUnlock the player's last scene replaces the given one, when a player is loaded.
  static int SceneIdFor(bool useUnlock, int targetSceneId);

  bool mIsSwitching = false;
  TargetPtr mPreTarget;
  std::shared_ptr<DefaultSwitch> mDefaultSwitch;
  FixedList<TargetPtr> mFallbackList{2};
  engine::Ref<engine::GameObject> mLoadingWindow;
};

}  // namespace vh
