#pragma once
// The state of an endless or garbage run: the props left, the actors found (the score) and the
// one sub-scene the run plays, the first of the run's shuffled copy of the main scene's list.
#include <cstdint>
#include <memory>

#include "modes/runs/ModeRunData.h"

namespace vh {

class EndlessData final : public ModeRunData, public std::enable_shared_from_this<EndlessData> {
 public:
  // Props from the settings; shuffles the run's copy of the sub-scenes.
  EndlessData(int targetSceneId, std::int64_t rankRefreshTime);

  int PropHintCount = 0;
  int PropHalfCount = 0;
  int PropExtraTimeCount = 0;
  int FoundKeyActorCount = 0;

  // The first sub-scene of the run's order; 0 without sub-scenes (CanStart answers false).
  int CurrentSceneId() const override;
  // A target loading CurrentSceneId; the run stays in that scene.
  std::shared_ptr<ISwitchTarget> GetNextSceneTarget(FadeInAction onFadeInFunc) override;
};

}  // namespace vh
