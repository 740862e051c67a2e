#pragma once
// The untimed day-and-night scene: the classic rules, with two layers switched by touch; a
// request may carry an action (the hint's marker) run right after the flip.
#include <any>

#include "modes/daynight/DayNightState.h"
#include "modes/daynight/DayNightSwitcher.h"
#include "scene/hud/IDayNightLogic.h"
#include "scene/logic/SceneLogic.h"
#include "ui/effects/FadeMaskUI.h"

namespace vh {

class SceneDayNightLogic : public SceneLogic, public IDayNightLogic {
 public:
  static constexpr const char* kTypeName = "SceneDayNightLogic";

  float SwitchDayNightDelay = 1.0f;
  FadeMaskUI::Fade Fade;
  DayNightState InitDayNightState = DayNightState::Day;

  bool Day() const override { return mSwitcher.Day(); }
  bool IsSwitching() const { return mSwitcher.Switching(); }

 protected:
  void OnInitial() override;
  void OnSceneStart(const std::any& data) override;

 private:
  void OnTouchSwitchDayNight(const std::any& data);

  DayNightSwitcher mSwitcher;
};

}  // namespace vh
