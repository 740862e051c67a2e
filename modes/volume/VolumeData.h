#pragma once
// The state of a screaming run: the pass-through run's state, walked from entry 0 of the run's
// own order, with its own targets and no ghost. CurrentSceneId answers the list position.
#include <memory>
#include <string>

#include "modes/passthrough/PassThroughData.h"

namespace vh {

class VolumeData final : public PassThroughData {
 public:
  using PassThroughData::PassThroughData;

  // The list position of the sub-scene to load next.
  int CurrentSceneId() const override { return mRelationIndex; }
  void CurrentSceneId(int position) { mRelationIndex = position; }
  // The sub-scene id at the position; 0 without sub-scenes.
  int GetCurrentSceneId() const { return PassThroughData::CurrentSceneId(); }
  void GetNextSubSceneId();
  // The target of the current position; the position then moves on.
  std::shared_ptr<ISwitchTarget> GetNextSceneTarget(FadeInAction onFadeInFunc) override;
  std::string RunGhostId() const override { return {}; }
};

}  // namespace vh
