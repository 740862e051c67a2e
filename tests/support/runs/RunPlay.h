#pragma once
// A run's round on the mode-play fixture: the round banner's template, the run settings, the
// main scenes and their relation rows in a catalogue, and a round started as its target
// starts it (scene initialised, the run's data handed to the logic, then the scene's start).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/FollowBase.h"
#include "modes/runs/SurvivalRoundWindow.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/runs/RunCatalogue.h"

namespace vhtest {

// The banner with its round text, tap target and tap hint.
std::string RoundWindowJson();

// The follow events the scene's recorder leaves out: ghosts ("ghost:<id>") and named checks
// ("check:<name>:<count>").
class RunFollow : public vh::FollowBase {
 public:
  std::vector<std::string> lines;
  void OnFindGhost(std::string_view ghostId) override;
  void OnSpecifyCheckNameSet(std::string_view checkname, int count) override;
};

struct RunSettings {
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<std::pair<std::string, std::string>> sceneWindows;
  std::vector<nlohmann::ordered_json> mainRows;
  std::vector<std::pair<int, std::string>> relations;
};

class RunPlay : public ModePlay {
 public:
  explicit RunPlay(const RunSettings& settings);

  std::unique_ptr<RunCatalogue> catalogue;

  // Builds the round's scene with the logic, initialises it with a row of the limit, calls
  // brief(logic) and starts it.
  template <class Logic>
  Logic* PlayRound(const std::function<void(Logic&)>& brief, RowSpec spec = {}, int limitedTime = 60,
                   const SceneSpec& sceneSpec = {}) {
    row = Row(spec, limitedTime);
    played = scene.Build<Logic>(sceneSpec);
    vh::SceneData* data = scene.Record(*row);
    data->SetSceneInfo(row);
    played->SceneInitial(row, data);
    auto* logic = played->GetComponent<Logic>();
    if (brief) brief(*logic);
    played->Do();
    return logic;
  }
  std::shared_ptr<vh::SceneInfo> row;

  vh::SurvivalRoundWindow* Banner() const { return WindowOf<vh::SurvivalRoundWindow>(vh::SurvivalRoundWindow::kWindowName); }
  std::shared_ptr<RunFollow> runFollow = std::make_shared<RunFollow>();
};

}  // namespace vhtest
