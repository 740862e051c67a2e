#pragma once
// The purchase's progress: a waiting text, then a result text that stays DelayShowTime
// seconds of real time before the window fades out and closes. It has no buttons; the back
// key closes it like any window, and the purchase goes on without it.
#include <string>
#include <vector>

#include "platform/loop/TaskRunner.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class PayWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "PayWindow";
  static constexpr const char* kUIGroup = "pay";

  engine::Ref<LanguageTextBox> TipText;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  float DelayShowTime = 2.0f;

  // Opens the window on the active stack with the text; none when it did not open.
  static PayWindow* Open(int textId);

  // [int text id]
  bool OnCreated(const WindowParams& param) override;
  void ShowTextAndDelayDestroy(int textId);
  void ShowTextAndDelayDestroy(int textId, std::vector<std::string> params);
  // The fade-out at once.
  void DelayDestroy();

 private:
  void SetText(int textId, std::vector<std::string> params);
  void StartFade(double wait);
  engine::Task Fade(double wait);

  engine::TaskHandle mFade;
};

}  // namespace vh
