#pragma once
// The garbage hunt's entry window: the run record "garbage" gives the bests (targets found);
// the window goes when the run's first scene is preloaded.
#include "selection/modeentry/ModeEntryWindow.h"

namespace vh {

class GarbageSceneWindow : public ModeEntryWindow {
 public:
  static constexpr const char* kWindowName = "GarbageSceneWindow";
  static constexpr const char* kUIGroup = "garbagescene";
  static constexpr const char* kRecordName = "garbage";

 protected:
  const char* WindowClass() const override { return kWindowName; }
  const char* RefreshTimeMember() const override { return "GarbageRankRefreshTime"; }
  void ShowTexts() override;
  void ShowWeekBest(std::int64_t refreshTime) override;
  bool StartRun(std::int64_t refreshTime) override;
};

}  // namespace vh
