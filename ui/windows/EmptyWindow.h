#pragma once
// A window without behaviour: the host of the full-screen fade mask on the Top stack. It
// ignores the back key, so the mask's host is not closed under a running fade.
#include "ui/windows/WindowBase.h"

namespace vh {

class EmptyWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "EmptyWindow";
  void OnBackClick() override {}
};

}  // namespace vh
