#pragma once
// The endless run's entry window: the tapped scene's own record gives the bests (targets
// found), its name the title; the member of the rank refresh info it reads is set in its
// template. The window goes when the run's first scene is preloaded.
#include <string>

#include "selection/modeentry/ModeEntryWindow.h"

namespace vh {

class EndlessSceneWindow : public ModeEntryWindow {
 public:
  static constexpr const char* kWindowName = "EndlessSceneWindow";
  static constexpr const char* kUIGroup = "endlessscene";

  engine::Ref<LanguageTextBox> TitleText;
  std::string SrvMsgName;

 protected:
  const char* WindowClass() const override { return kWindowName; }
  const char* RefreshTimeMember() const override { return SrvMsgName.c_str(); }
  void ShowTexts() override;
  void ShowWeekBest(std::int64_t refreshTime) override;
  bool StartRun(std::int64_t refreshTime) override;
};

}  // namespace vh
