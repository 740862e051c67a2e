#pragma once
// The pass-through run's entry window: the run always plays main scene 39, the tapped scene
// gives only the cost, the rules and the level; bests are times in seconds with two decimals.
#include "selection/modeentry/ModeEntryWindow.h"

namespace vh {

class PassThroughSceneWindow : public ModeEntryWindow {
 public:
  static constexpr const char* kWindowName = "PassThroughSceneWindow";
  static constexpr const char* kUIGroup = "passthroughscene";
  static constexpr const char* kRecordName = "passthroughmode";
  static constexpr int kMainSceneId = 39;

 protected:
  const char* WindowClass() const override { return kWindowName; }
  const char* RefreshTimeMember() const override { return "PassRankRefreshTime"; }
  int RunMainSceneId() const override { return kMainSceneId; }
  void ShowTexts() override;
  void ShowWeekBest(std::int64_t refreshTime) override;
  bool StartRun(std::int64_t refreshTime) override;
};

}  // namespace vh
