#pragma once
// A pass-through sub-scene on the run fixture: main scene 39 ("passthroughmode", base award 100)
// over the fixture's row 1 and two more, three sub-scenes a run, two radars a run, an award
// limit of 300 s at 2 gold a second, a radar offset of 300.
#include <memory>
#include <string>

#include "modes/passthrough/PassThroughRegistration.h"
#include "modes/passthrough/ScenePassThroughTimeLogic.h"
#include "tests/support/runs/RunPlay.h"
#include "tests/support/scene/SelectorSwitchProbe.h"

namespace passtest {

constexpr int kMain = 39;
constexpr std::int64_t kRefresh = 1767225600 + 86400;

inline vhtest::RunSettings Settings(const std::string& subScenes) {
  vhtest::RunSettings run;
  run.values = {{"PassThroughRadarCount", "2"}, {"PassThroughAwardTimeLimit", "300"}, {"PassThroughAwardGoldRate", "2"},
                {"AdventurePropRadarOffset", "300"}, {"ActivtyAwardExpLimit", "1000"}};
  run.mainRows = {vhtest::RunCatalogue::Row(kMain, "passthroughmode", 0, 100), vhtest::RunCatalogue::Row(2, "test2"),
                  vhtest::RunCatalogue::Row(3, "test3")};
  run.relations = {{kMain, subScenes}};
  return run;
}

template <class Data = vh::PassThroughData, class Logic = vh::ScenePassThroughTimeLogic>
struct CountUpFixture : vhtest::RunPlay {
  explicit CountUpFixture(const std::string& subScenes = "1,2,3", vhtest::RunSettings run = {}) : RunPlay(Merge(subScenes, run)) {
    vh::RegisterPassThroughComponents(engine::Registry::Default());
    data = std::make_shared<Data>(kMain, kRefresh, 3);
  }
  static vhtest::RunSettings Merge(const std::string& subScenes, const vhtest::RunSettings& extra) {
    vhtest::RunSettings run = Settings(subScenes);
    run.values.insert(run.values.end(), extra.values.begin(), extra.values.end());
    run.sceneWindows = extra.sceneWindows;
    return run;
  }
  Logic* PlaySubScene(const vhtest::SceneSpec& spec = {}) {
    logic = PlayRound<Logic>([this](Logic& l) { l.ModeSceneInitial(data); }, {}, 0, spec);
    timer = logic->GetTimerWindow();
    return logic;
  }
  // Banner (3 s + 0.5 s fade) and a real second: the clock runs from 4.5 s.
  void PastStart() { scene.game.StepSeconds(4.6); }
  void Complete() {
    vhtest::Tap(ActorNamed("key_a"));
    vhtest::Tap(ActorNamed("key_b"));
  }
  void HintTap() {
    if (timer) vhtest::Click(timer->HintButton.get());
  }

  vhtest::SelectorSwitchProbe switches;
  std::shared_ptr<Data> data;
  Logic* logic = nullptr;
  vh::TimerWindow* timer = nullptr;
};

using PassThroughFixture = CountUpFixture<>;

}  // namespace passtest
