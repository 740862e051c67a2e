#pragma once
// The microphone run's entry window: bests are times in seconds with two decimals (the all-time
// best from the record the row's ResName names); a start asks for the microphone before it pays,
// and the window closes with its fade and onBack while the loading window comes up.
#include "selection/modeentry/ModeEntryWindow.h"

namespace vh {

class VolumeSceneWindow : public ModeEntryWindow {
 public:
  static constexpr const char* kWindowName = "VolumeSceneWindow";
  static constexpr const char* kUIGroup = "volumescene";
  static constexpr const char* kPeriodRecordName = "volumemode";

 protected:
  const char* WindowClass() const override { return kWindowName; }
  const char* RefreshTimeMember() const override { return "VolumeRankRefreshTime"; }
  void ShowTexts() override;
  void ShowWeekBest(std::int64_t refreshTime) override;
  void EnterGame(std::int64_t refreshTime) override;
  bool StartRun(std::int64_t refreshTime) override;
  void AfterStart() override { Close(); }
};

}  // namespace vh
