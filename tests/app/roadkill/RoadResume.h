#pragma once
// Where the road stands in a player record, and the input script that plays the rest of the road
// from there on a game booted again: the opening's login taps, then the road's steps from the
// stop that the record has reached, moved to start once the main window is up.
#include <nlohmann/json.hpp>
#include <string>

namespace vhtest {

// In the order the road reaches them.
enum class RoadStage { FirstScene, SignIn, Park, ParkEntered, Home, HomeUnlocked, HomeRepairing, HomeDone };

RoadStage StageOf(const nlohmann::json& playerData);
const char* NameOf(RoadStage stage);
// Whether the road can be taken up again from the stage by the road's own taps. Between the
// first scene's win and the park's award (its second visit done) it cannot: a booted game's selector centres the scene last
// played, not the park, and a park visit begun in an earlier run does not show its first-visit
// windows again. Nor with the repair's timer running: the script has no taps for a timer begun
// in an earlier run.
bool Resumable(RoadStage stage);

class RoadResume {
 public:
  [[nodiscard]] bool Load(const std::string& roadScript);
  // The script that plays the road on from where the record stands (the whole road from its
  // first scene).
  nlohmann::json ScriptFor(const nlohmann::json& playerData) const;
  // The road's last step's frame.
  int LastFrame() const;

 private:
  // The road's steps from the stop on, less one tap and the back key after it (with no tap
  // named, the first back key).
  nlohmann::json From(int stopFrame, const std::string& skippedTap, bool skipNextBack) const;
  int StopFrame(int stop) const;

  nlohmann::json mRoad;
};

}  // namespace vhtest
