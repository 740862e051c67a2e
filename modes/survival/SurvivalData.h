#pragma once
// The state of a survival run, shared by every round: the seconds the next countdown starts
// with, the urgent adverts left, the round number and the run's own order of the sub-scenes,
// walked cyclically from its first entry.
#include <cstdint>
#include <memory>

#include "modes/runs/RunData.h"

namespace vh {

class SurvivalSubSceneTarget;

class SurvivalData : public RunData, public std::enable_shared_from_this<SurvivalData> {
 public:
  // Shuffles the run's copy of the sub-scenes.
  SurvivalData(int targetSceneId, std::int64_t rankRefreshTime);

  int RemainTime = 0;
  // Urgent adverts left minus one: offered while >= 0.
  int RemainExtendTimes = 0;
  // The round being played: rounds completed + 1.
  int FinishedSceneCount = 1;
  bool WaitClickOfUser = false;
  // Seconds the countdown ran over the rounds finished so far.
  float PlayedSeconds = 0.0f;

  // 0 without sub-scenes.
  int GetFirstSceneId() const;
  int GetCurrentSceneId() const;
  // The id at the current position, then the position moves on (wrapping).
  int GetNextSubSceneId();
  // The target of the sub-scene at the next position.
  std::shared_ptr<SurvivalSubSceneTarget> GetNextSceneTarget();

 private:
  int mCurrentSubSceneIndex = 0;
};

}  // namespace vh
