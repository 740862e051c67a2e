#pragma once
// The pause after too many taps: counts whole seconds of game time down, then calls its
// callback and closes. The callback runs exactly once, however the window closes.
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class FrequentlyClickWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "FrequentlyClickWindow";
  static constexpr const char* kUIGroup = "scenespritelist";

  engine::Ref<LanguageTextBox> DisplayText;

  // Positions: 0 int seconds, 1 Action finished (may be empty).
  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override { Finish(); }

 private:
  engine::Task CountDown(int seconds);
  void Finish();

  Action mFinishedFunc;
  bool mFinished = false;
};

}  // namespace vh
