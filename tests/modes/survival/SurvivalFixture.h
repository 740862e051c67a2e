#pragma once
// A survival round on the run fixture: main scene 40 ("survivalmode", base award 100) over the
// fixture's row 1 and two more, the run settings given, and a loading switch that records
// what it is asked.
#include <memory>
#include <string>

#include "modes/survival/SceneSurvivalTimeLogic.h"
#include "modes/survival/SurvivalRegistration.h"
#include "tests/support/runs/RunPlay.h"
#include "tests/support/scene/SelectorSwitchProbe.h"

namespace survivaltest {

constexpr int kMain = 40;
// 2026-01-01 00:00 UTC plus a day: the test clock's start lies in the period.
constexpr std::int64_t kRefresh = 1767225600 + 86400;

struct SurvivalSettings {
  int extendTimes = 1;
  int addTime = 30;
  int goldBase = 3;
  int mainLimit = 20;
  std::string subScenes = "1,2,3";
};

inline vhtest::RunSettings Settings(const SurvivalSettings& s) {
  vhtest::RunSettings run;
  run.values = {{"SurvivalExtendTimes", std::to_string(s.extendTimes)},
                {"SurvivalAddTimePerRound", std::to_string(s.addTime)},
                {"SurvivalAwardGoldBase", std::to_string(s.goldBase)},
                {"ActivtyAwardExpLimit", "1000"}};
  run.mainRows = {vhtest::RunCatalogue::Row(kMain, "survivalmode", s.mainLimit, 100), vhtest::RunCatalogue::Row(2, "test2"),
                  vhtest::RunCatalogue::Row(3, "test3")};
  run.relations = {{kMain, s.subScenes}};
  return run;
}

struct SurvivalFixture : vhtest::RunPlay {
  explicit SurvivalFixture(const SurvivalSettings& s = {}) : RunPlay(Settings(s)) {
    vh::RegisterSurvivalComponents(engine::Registry::Default());
    data = std::make_shared<vh::SurvivalData>(kMain, kRefresh);
  }
  vh::SceneSurvivalTimeLogic* PlaySurvivalRound(vhtest::RowSpec spec = {}) {
    logic = PlayRound<vh::SceneSurvivalTimeLogic>([this](vh::SceneSurvivalTimeLogic& l) { l.SceneInitial(data); }, spec);
    window = logic->GetTimeoutWindow();
    return logic;
  }
  // Banner (3 s + 0.5 s fade) and a real second to the start: the clock runs from 4.5 s.
  void PastStart() { scene.game.StepSeconds(4.6); }
  void StepTo(float secondsLeft) {
    while (window && window->SecondsLeft() > secondsLeft) scene.game.Step();
  }
  bool UrgentOffered() const { return window && window->AdButton->gameObject()->activeSelf(); }
  void CompleteRound() {
    vhtest::Tap(ActorNamed("key_a"));
    vhtest::Tap(ActorNamed("key_b"));
    scene.game.StepSeconds(3.0);
  }

  vhtest::SelectorSwitchProbe switches;
  std::shared_ptr<vh::SurvivalData> data;
  vh::SceneSurvivalTimeLogic* logic = nullptr;
  vh::TimeoutWindow* window = nullptr;
};

}  // namespace survivaltest
