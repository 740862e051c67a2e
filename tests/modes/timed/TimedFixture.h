#pragma once
// A timed scene of three key actors (mission 2 of 3, one hint) on the mode-play fixture.
#include <memory>
#include <string>

#include "modes/timed/SceneTimeLogic.h"
#include "modes/timed/TimedRegistration.h"
#include "tests/support/modes/ModePlay.h"

namespace timedtest {

struct TimedFixture : vhtest::ModePlay {
  explicit TimedFixture(const vhtest::ModeSettings& settings = {}, const std::string& extraSheets = "")
      : ModePlay(settings, extraSheets) {
    vh::RegisterTimedLogicComponents(engine::Registry::Default());
  }
  template <class Logic = vh::SceneTimeLogic>
  Logic* PlayTimed(vhtest::RowSpec spec = {}, int limit = 60, const vhtest::SceneSpec& sceneSpec = {}) {
    row = Row(spec, limit);
    Logic* logic = Play<Logic>(row, sceneSpec);
    window = logic->GetTimeoutWindow();
    return logic;
  }
  // Past the countdown's start (4 s after the begin interlude).
  void PastStart() { scene.game.StepSeconds(4.5); }
  void HintTap() {
    if (window) vhtest::Click(window->HintButton.get());
  }

  std::shared_ptr<vh::SceneInfo> row;
  vh::TimeoutWindow* window = nullptr;
};

}  // namespace timedtest
