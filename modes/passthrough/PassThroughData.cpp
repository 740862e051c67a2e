/*
 * Walks a run through its shuffled sub-scenes with a wrapping index and turns seconds into whole
 * milliseconds for storage.
 */
#include "modes/passthrough/PassThroughData.h"

#include "scene/loading/ModeSwitchTarget.h"

namespace vh {

std::uint32_t PassThroughData::Float2UInt(float v) {
  const float millis = v * 1000.0f;
  // Written as a negation so that NaN gives 0 too, along with zero and negative times.
  if (!(millis > 0.0f)) return 0;
  // Caps the value first, since converting a float beyond the integer's range is undefined.
  if (millis >= 4294967295.0f) return 4294967295u;
  return static_cast<std::uint32_t>(millis);
}

PassThroughData::PassThroughData(int targetSceneId, std::int64_t rankRefreshTime, int maxSceneCount)
    : ModeRunData(targetSceneId, rankRefreshTime), MaxSceneCount(maxSceneCount) {
  ShuffleSubScenes();
}

int PassThroughData::CurrentSceneId() const {
  return SubSceneIds().empty() ? 0 : SubSceneIds()[static_cast<std::size_t>(mRelationIndex)];
}

std::shared_ptr<ISwitchTarget> PassThroughData::GetNextSceneTarget(FadeInAction onFadeInFunc) {
  // The index moves before the target is made: with three sub-scenes it goes 0, 1, 2, 0.
  if (!SubSceneIds().empty()) mRelationIndex = (mRelationIndex + 1) % static_cast<int>(SubSceneIds().size());
  return std::make_shared<ModeSwitchTarget>(shared_from_this(), std::move(onFadeInFunc));
}

}  // namespace vh
