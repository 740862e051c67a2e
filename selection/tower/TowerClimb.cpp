/*
 * Turns the records of the tower and its floors into a current floor and a list of due award
 * packages. TakeFinishedFloors reads the floors, raises the climb and empties the waiting slot;
 * Reset starts all records afresh.
 */
#include "selection/tower/TowerClimb.h"

#include <algorithm>

#include "scene/data/SceneData.h"
#include "selection/tower/TowerFloorTemplate.h"

namespace vh {

TowerClimb::TowerClimb(SceneData& tower, std::vector<SceneData*> floorsTopFirst)
    : mTower(tower), mFloors(std::move(floorsTopFirst)) {}

void TowerClimb::EnsureStarted() { mTower.SetEnter(mTower.enter == 0 ? 1 : mTower.enter); }

std::vector<std::uint32_t> TowerClimb::TakeFinishedFloors(const TowerFloorTemplate* floors) {
  // Read before the loop, which raises enter. With three floors, enter 2 and floors 1 and 2
  // finished, floor 2 raises enter to 3 and still gives its package, while floor 1 gives none.
  const std::uint32_t current = mTower.enter;
  std::vector<std::uint32_t> packages;
  for (std::size_t i = 0; i < mFloors.size(); ++i) {
    const SceneData* floor = mFloors[i];
    if (!floor || floor->enter == 0 || floor->success != 1) continue;
    // The floor's number is its place in the relation: the scene's own logic counts its
    // entries into the same enter field.
    const auto number = static_cast<std::uint32_t>(mFloors.size() - i);
    if (mTower.enter < number + 1) mTower.SetEnter(number + 1);
    // Floors below the current one were counted by an earlier walk.
    const std::uint32_t package = number >= current && floors ? floors->GetPackageId(number) : 0;
    // The walk runs from the top down, so inserting at the front puts the bottom floor first.
    if (package != 0) packages.insert(packages.begin(), package);
  }
  // A waiting package whose id was just collected is not added twice.
  if (mTower.canSkipNextCD && mTower.success != 0 &&
      std::find(packages.begin(), packages.end(), mTower.success) == packages.end())
    packages.insert(packages.begin(), mTower.success);
  mTower.SetSuccess(0);
  mTower.SetCanSkipNextCD(false);
  return packages;
}

void TowerClimb::Reset() {
  mTower.SetEnter(1);
  mTower.SetSuccess(0);
  mTower.SetCanSkipNextCD(false);
  for (SceneData* floor : mFloors) {
    if (!floor) continue;
    floor->SetEnter(0);
    floor->SetSuccess(0);
    floor->ClearKeyData();
  }
}

bool TowerClimb::LastOpenedBefore(std::int64_t begin) const {
  // A time of 0 means no recorded opening and answers false.
  return mTower.lastFinishTime != 0 && mTower.lastFinishTime < begin;
}

void TowerClimb::MarkOpened(std::int64_t serverTime) {
  if (mTower.lastFinishTime != serverTime) mTower.SetLastFinishTime(serverTime);
}

}  // namespace vh
