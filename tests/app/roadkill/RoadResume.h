#pragma once
// Where the road stands in a player record, and the input script that plays the rest of the road
// from there on a game booted again: the opening's login taps, then the road's steps from the
// start of the stop that the record is in, moved to start once the main window is up.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace vhtest {

// In the order the road reaches them.
enum class RoadStage {
  FirstScene,     // the meadow not won yet
  SignIn,         // the meadow won, the day not signed
  Park,           // the park's first visit: its mission not won
  ParkAgain,      // the park's mission won, its second visit not done
  TimedScene,     // the park done, the home not begun (the timed garden on the way)
  HomeUnlocked,   // the porch unlocked, its lamp not repaired
  HomeRepairing,  // the lamp's repair timer started
  Settings,       // the lamp repaired and collected: the settings, then the survival run
  Survival,       // a round of the survival run won, its count not yet written
  RoadEnd,        // the run's count written: the exit question left
};

RoadStage StageOf(const nlohmann::json& playerData);
const char* NameOf(RoadStage stage);

class RoadResume {
 public:
  [[nodiscard]] bool Load(const std::string& roadScript);
  // The script that plays the road on from where the record stands (the whole road from its
  // first scene), for a game whose clock starts at `bootUnixSeconds`.
  nlohmann::json ScriptFor(const nlohmann::json& playerData, std::int64_t bootUnixSeconds) const;
  // The last step's frame of a script.
  static int LastFrame(const nlohmann::json& script);

 private:
  nlohmann::json mRoad;
};

}  // namespace vhtest
