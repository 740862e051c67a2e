#pragma once
// The day/night state of a scene and its switch: two background layers and two camera colours
// (index 0 day, 1 night); a switch waits its delay in real time, plays the fade and flips at
// the fade's turn, raising "EventName_DoSwitchDayNight"; while it runs no other starts.
#include <functional>

#include "modes/daynight/DayNightState.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "ui/effects/FadeMaskUI.h"

namespace vh {

class Scene;

class DayNightSwitcher {
 public:
  static constexpr const char* kLengthError = "LogicBackground length error.";
  static constexpr const char* kSwitchingWarning = "Scene is switching.";

  struct Options {
    float delay = 1.0f;
    FadeMaskUI::Fade fade;
    // The fade's parent; null puts the mask over every window.
    engine::Ref<engine::GameObject> fadeParent;
    // The follow event before the flip (the automatic logic), else after it.
    bool followFirst = false;
    // The scene's bubbles end when the switch is asked for.
    bool endBubbles = true;
  };

  // Checks the two layers and colours (logged error and false otherwise), draws the start state
  // and applies it.
  bool Setup(Scene* scene, DayNightState init);
  // Starts a switch as a task of host; false while one runs or without a valid setup.
  bool RequestSwitch(engine::Component* host, Scene* scene, const Options& options, std::function<void()> afterFlip = {});
  static void Apply(Scene* scene, bool day);

  bool Day() const { return mDay; }
  bool Valid() const { return mValid; }
  bool Switching() const { return mIsSwitching; }

 private:
  engine::Task Run(engine::Ref<engine::Component> host, engine::Ref<Scene> scene, Options options,
                   std::function<void()> afterFlip);
  void Flip(Scene* scene, bool followFirst, const std::function<void()>& afterFlip);

  bool mDay = true;
  bool mIsSwitching = false;
  bool mValid = false;
};

}  // namespace vh
