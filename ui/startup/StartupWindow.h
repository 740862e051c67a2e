#pragma once
// The splash: shows its pictures one fader cycle each and, after the last one, waits for the
// start-up procedure's permission before its closing fade; then it reports that it has closed.
#include <vector>

#include "core/startup/StartupProcedure.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class StartupWindow : public WindowBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> StartupImages;
  // The fader whose cycles time the pictures and the closing fade.
  engine::Ref<engine::TweenAlpha> Background;
  float CloseFadeOutTime = 3.0f;
  float WaitingTime = 1.0f;
  float FadeInTime = 1.0f;
  float FadeOutTime = 1.0f;

  // Position 0 the will-fade-out function, position 1 the finished callback.
  bool OnCreated(const WindowParams& param) override;

  int ImageIndex() const { return mImgIndex; }

 private:
  engine::Task Run();
  engine::Task FaderCycle();
  void Fade(bool in, float duration);
  void ShowImage(int index, bool show);

  int mImgIndex = 0;
  WillFadeOutFunc mWillFadeOut;
  StartupFinishedFunc mFinished;
};

}  // namespace vh
