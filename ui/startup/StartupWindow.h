#pragma once
// The splash: its fader shows the pictures one cycle each and, after the last one, the splash
// waits for the start-up procedure's permission before its closing fade; then it reports that
// it has closed.
#include <vector>

#include "core/startup/StartupProcedure.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/effects/CrossFadeUI.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class StartupWindow : public WindowBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> StartupImages;
  // The fader whose cycles time the pictures and the closing fade.
  engine::Ref<CrossFadeUI> Background;
  float CloseFadeOutTime = 3.0f;
  float WaitingTime = 1.0f;
  float FadeInTime = 1.0f;
  float FadeOutTime = 1.0f;

  // Position 0 the will-fade-out function, position 1 the finished callback.
  bool OnCreated(const WindowParams& param) override;

  int ImageIndex() const { return mImgIndex; }

 private:
  void OnFaderFinished();
  engine::Task Closing();
  void ShowImage(int index, bool show);

  int mImgIndex = 0;
  bool mClosing = false;
  WillFadeOutFunc mWillFadeOut;
  StartupFinishedFunc mFinished;
};

}  // namespace vh
