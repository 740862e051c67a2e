#pragma once
// The state of a pass-through run: the clock carried from sub-scene to sub-scene, the round
// number, the radar hints taken, and the run's own order of the sub-scenes. The first
// sub-scene is entry 1 of that order (entry 0 with a single one).
#include <cstdint>
#include <memory>
#include <string>

#include "modes/runs/ModeRunData.h"

namespace vh {

class PassThroughData : public ModeRunData, public std::enable_shared_from_this<PassThroughData> {
 public:
  static constexpr const char* GhostId = "30";

  // Seconds of a stored run time (milliseconds).
  static float UInt2Float(std::uint32_t v) { return static_cast<float>(v) * 0.001f; }
  // Milliseconds of a time in seconds, truncated; 0 for no time.
  static std::uint32_t Float2UInt(float v);

  // Shuffles the run's copy of the sub-scenes.
  PassThroughData(int targetSceneId, std::int64_t rankRefreshTime, int maxSceneCount);

  float AccumulateTime = 0.0f;
  int FinishedSceneCount = 1;
  int MaxSceneCount = 0;
  int UseHintCount = 0;
  bool WaitClickOfUser = false;

  bool Finished() const { return FinishedSceneCount > MaxSceneCount; }
  int CurrentSceneId() const override;
  // Moves on to the next entry (wrapping) and answers its target.
  std::shared_ptr<ISwitchTarget> GetNextSceneTarget(FadeInAction onFadeInFunc) override;
  // The ghost a finished run reports when not yet found; none for the runs built on this one.
  virtual std::string RunGhostId() const { return GhostId; }

 protected:
  int mRelationIndex = 0;
};

}  // namespace vh
