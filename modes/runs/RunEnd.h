#pragma once
// The steps every run's end shares: the main scene's follow events, once per run, and the
// award of a run counted in rounds.
#include <string>

#include "modes/runs/RunAward.h"

namespace vh {

class RunData;
class Scene;

class RunEnd {
 public:
  // Mission completed, the whole seconds the run's clock ran, then the leave: of the main scene.
  static void ReportMainScene(const RunData& data, float secondsPlayed);
  // From the round the run ended in: the award computed and logged, the scene's win played, the
  // rounds completed before it recorded, the award window opened.
  static RunAward FinishRounds(RunData& data, Scene* scene, int finishedSceneCount, float k, int goldBase, int coins,
                               const std::string& logPrefix);
};

}  // namespace vh
