/*
 * Walks the run's sub-scenes as a ring, handing out one load target per step.
 */
#include "modes/volume/VolumeData.h"

#include "modes/volume/VolumeSceneTarget.h"

namespace vh {

void VolumeData::GetNextSubSceneId() {
  // With 3 entries the index goes 0, 1, 2, 0; the check avoids a modulo by zero.
  if (!SubSceneIds().empty()) mRelationIndex = (mRelationIndex + 1) % static_cast<int>(SubSceneIds().size());
}

std::shared_ptr<ISwitchTarget> VolumeData::GetNextSceneTarget(FadeInAction) {
  auto self = std::static_pointer_cast<VolumeData>(shared_from_this());
  // The target reads the current id in its constructor, so it must be built before the index
  // moves.
  auto target = std::make_shared<VolumeSceneTarget>(self);
  GetNextSubSceneId();
  return target;
}

}  // namespace vh
