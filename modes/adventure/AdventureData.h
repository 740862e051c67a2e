#pragma once
// The state of an adventure run: the clock of the next round, the round number, and the
// sub-scene and prop chosen for the coming round; the offers of the choice window are drawn
// from the run's own order of the sub-scenes.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/startup/GamePropRecords.h"
#include "modes/runs/ModeRunData.h"

namespace vh {

class AdventureData final : public ModeRunData, public std::enable_shared_from_this<AdventureData> {
 public:
  AdventureData(int targetSceneId, std::int64_t rankRefreshTime);

  int RemainTime = 0;
  int FinishedSceneCount = 1;
  GamePropType CurrentGamePropType = GamePropType::Half;
  // Seconds the clock ran over the rounds finished so far.
  float PlayedSeconds = 0.0f;

  void SetChooseByUser(int sceneId, GamePropType prop);
  int CurrentSceneId() const override { return mCurrentSceneId; }
  // Nothing when fewer sub-scenes than asked; else the order is shuffled and, with exactly as
  // many, answered whole, otherwise count ids in a row from a random start below length - count.
  std::optional<std::vector<int>> GenerateRandomScene(int count);
  // Shuffles the props in place with the same draws.
  static void GenerateRandomProp(std::vector<GamePropType>& props);
  std::shared_ptr<ISwitchTarget> GetNextSceneTarget(FadeInAction onFadeInFunc) override;

 private:
  int mCurrentSceneId = 0;
};

}  // namespace vh
