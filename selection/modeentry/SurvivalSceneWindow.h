#pragma once
// The survival run's entry window: rounds completed are its bests; it goes as soon as the
// run's switch has started.
#include "selection/modeentry/ModeEntryWindow.h"

namespace vh {

class SurvivalSceneWindow : public ModeEntryWindow {
 public:
  static constexpr const char* kWindowName = "SurvivalSceneWindow";
  static constexpr const char* kUIGroup = "survivalscene";
  static constexpr const char* kRecordName = "survivalmode";

 protected:
  const char* WindowClass() const override { return kWindowName; }
  const char* RefreshTimeMember() const override { return "SurvRankRefreshTime"; }
  void ShowTexts() override;
  void ShowWeekBest(std::int64_t refreshTime) override;
  bool StartRun(std::int64_t refreshTime) override;
  void AfterStart() override;
};

}  // namespace vh
