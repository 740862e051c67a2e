#pragma once
// Repeats a hint: shows a text id and replays its alpha tween every period of real time.
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class TipTextWindow : public WindowBase {
 public:
  engine::Ref<LanguageTextBox> TipText;
  engine::Ref<engine::TweenAlpha> TweenAlpha;

  // Positions: 0 int text id, 1 float period in seconds, 2 float (unused); both floats boxed as float.
  bool OnCreated(const WindowParams& param) override;

 private:
  engine::Task Pulse();

  float mCircleTime = 0.0f;
};

}  // namespace vh
