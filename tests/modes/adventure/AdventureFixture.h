#pragma once
// An adventure round on the run fixture: main scene 42 ("adventuremode", 20 s, base award 100)
// over the fixture's row 1 and three more, and a stand-in of the choice window that takes the
// first offer with the current prop.
#include <memory>
#include <string>

#include "modes/adventure/AdventureRegistration.h"
#include "modes/adventure/SceneAdventureTimeLogic.h"
#include "tests/support/runs/RunPlay.h"
#include "tests/support/scene/SelectorSwitchProbe.h"
#include "ui/windows/WindowBase.h"

namespace adventuretest {

constexpr int kMain = 42;
constexpr std::int64_t kRefresh = 1767225600 + 86400;

class ReadyStandIn : public vh::WindowBase {
 public:
  // Static, so it outlives a single fixture. The fixture's constructor sets it back to zero.
  static inline int opened = 0;
  // Expects the data at position 0 and the callback at position 1, and refuses to open without
  // them. The opening is counted before that check. With too few sub scenes there is no offer, and
  // scene 0 is passed on.
  bool OnCreated(const vh::WindowParams& param) override {
    ++opened;
    const auto* data = vh::ParamAt<std::shared_ptr<vh::AdventureData>>(param, 0);
    const auto chosen = vh::ParamCallbackAt<vh::SceneAdventureTimeLogic::Chosen>(param, 1);
    if (!data || !*data || !chosen) return false;
    const auto offer = (*data)->GenerateRandomScene(3);
    chosen(offer ? offer->front() : 0, (*data)->CurrentGamePropType);
    return true;
  }
};

// The argument is the comma-separated list of sub scene ids related to the main scene. Setting
// values are given as text, like table entries.
inline vhtest::RunSettings Settings(const std::string& subScenes) {
  vhtest::RunSettings run;
  run.values = {{"AdventurePropExtraTime", "20"}, {"AdventurePropBiggerScale", "1.5"}, {"AdventurePropRadarOffset", "300"},
                {"AdventureAddTimePerRound", "30"}, {"AdventureAddTimePerRoundWhitOutProp", "20"},
                {"AdventureAwardGoldBase", "1"}, {"ActivtyAwardExpLimit", "1000"}};
  run.mainRows = {vhtest::RunCatalogue::Row(kMain, "adventuremode", 20, 100), vhtest::RunCatalogue::Row(2, "test2"),
                  vhtest::RunCatalogue::Row(3, "test3"), vhtest::RunCatalogue::Row(4, "test4")};
  run.relations = {{kMain, subScenes}};
  return run;
}

struct AdventureFixture : vhtest::RunPlay {
  explicit AdventureFixture(const std::string& subScenes = "1,2,3,4") : RunPlay(Settings(subScenes)) {
    vh::RegisterAdventureComponents(engine::Registry::Default());
    engine::Registry::Default().Register<ReadyStandIn>("AdventureReadyStandIn");
    ReadyStandIn::opened = 0;
    scene.WriteBundle("ui_adventureready",
                      {{"AdventureReadyWindow", R"({"name": "AdventureReadyWindow", "rect": {}, "components": [{"type": "AdventureReadyStandIn"}]})"}});
    data = std::make_shared<vh::AdventureData>(kMain, kRefresh);
  }
  // The prop is chosen before the round starts. The set callback runs before ModeSceneInitial, so
  // nodes and tweens it adds are present when the logic sets itself up. The timer pointer is valid
  // only after this call.
  vh::SceneAdventureTimeLogic* PlayAdventureRound(vh::GamePropType prop, const vhtest::SceneSpec& spec = {},
                                                  const std::function<void(vh::SceneAdventureTimeLogic&)>& set = {}) {
    data->SetChooseByUser(1, prop);
    logic = PlayRound<vh::SceneAdventureTimeLogic>(
        [this, set](vh::SceneAdventureTimeLogic& l) {
          if (set) set(l);
          l.ModeSceneInitial(data);
        },
        {}, 0, spec);
    timer = logic->GetTimerWindow();
    return logic;
  }
  void PastStart() { scene.game.StepSeconds(4.6); }
  // Adds one stored hint before the click, because using a prop costs one. The stored count
  // therefore ends where it began.
  void UseProp() {
    SetStoredHints(scene.player.hintFindout + 1);
    vhtest::Click(timer->HintButton.get());
  }
  void Complete() {
    vhtest::Tap(ActorNamed("key_a"));
    vhtest::Tap(ActorNamed("key_b"));
  }

  vhtest::SelectorSwitchProbe switches;
  std::shared_ptr<vh::AdventureData> data;
  vh::SceneAdventureTimeLogic* logic = nullptr;
  vh::TimerWindow* timer = nullptr;
};

}  // namespace adventuretest
