#pragma once
// The climb as the re-purposed scene records hold it. The tower's record: enter = the current
// floor (at least 1), success = a package waiting (0 none), canSkipNextCD = one waits,
// lastFinishTime = the server time of the last opening during an event. A floor's record:
// enter = not 0 once entered, success = how often its mission was completed; a floor counts as
// finished when success is exactly 1. A floor's number is its place in the tower's relation.
#include <cstdint>
#include <vector>

namespace vh {

class SceneData;
struct TowerFloorTemplate;

class TowerClimb {
 public:
  // floorsTopFirst: the floors' records, the top floor first (null entries are skipped).
  TowerClimb(SceneData& tower, std::vector<SceneData*> floorsTopFirst);

  // The current floor is at least 1.
  void EnsureStarted();
  // Finished floors raise the current floor above the highest of them. Each floor finished
  // since the last walk gives its own package; a package left waiting in the record comes
  // first. Answers the packages bottom floor first and leaves none waiting.
  std::vector<std::uint32_t> TakeFinishedFloors(const TowerFloorTemplate* floors);
  // Back to floor 1 with nothing waiting; the floors' records start afresh, so that floors of
  // an earlier event neither raise the climb nor give their packages again.
  void Reset();
  // The server time of this opening; answers whether the last opening was before begin.
  bool LastOpenedBefore(std::int64_t begin) const;
  void MarkOpened(std::int64_t serverTime);

 private:
  SceneData& mTower;
  std::vector<SceneData*> mFloors;
};

}  // namespace vh
