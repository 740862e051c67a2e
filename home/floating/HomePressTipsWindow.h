#pragma once
// The press-and-hold progress over a repaired place: its images light one after another over
// PressTime, then after LastWaitSecond the finish action runs and the window closes. Closing it
// earlier (release, drag) runs nothing.
#include <vector>

#include "platform/loop/Task.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class HomePressTipsWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "HomePressTipsWindow";

  float PressTime = 1.0f;
  float LastWaitSecond = 0.1f;
  std::vector<engine::Ref<engine::Image>> Images;

  // On the bottom stack at the world position; null when it did not open.
  static HomePressTipsWindow* Show(engine::Vector3 worldPosition, Action finish);

  // [0: world position (three floats), 1: finish action]
  bool OnCreated(const WindowParams& param) override;

 private:
  engine::Task Progress();

  Action mFinish;
};

}  // namespace vh
