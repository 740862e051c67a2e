#pragma once
// The all-found notice of the untimed scenes: closes by itself after DelayDestroyTime seconds
// of real time (also while the game is paused), then calls its action; the back key does
// nothing to it.
#include "platform/loop/Task.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AllFountOutWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "AllFoundOutWindow";

  float DelayDestroyTime = 2.0f;

  // [Action called when the window closes itself].
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override {}

 private:
  engine::Task DelayDestroy();

  Action mDestroy;
};

}  // namespace vh
