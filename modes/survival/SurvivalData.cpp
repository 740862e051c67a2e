/*
 * Sets a survival run's start values and walks its shuffled sub-scenes in a circle.
 */
#include "modes/survival/SurvivalData.h"

#include "core/config/GameSetting.h"
#include "modes/survival/SurvivalSceneTarget.h"
#include "scene/data/SceneInfo.h"

namespace vh {

SurvivalData::SurvivalData(int targetSceneId, std::int64_t rankRefreshTime) : RunData(targetSceneId, rankRefreshTime) {
  if (MainSceneInfo()) RemainTime = MainSceneInfo()->LimitedTime;
  const GameSetting* setting = GameSetting::GetSingleton();
  // A setting of 2 gives 1, and the advert is offered at 1 and at 0; a setting of 0 gives -1, so
  // no offer.
  RemainExtendTimes = (setting ? setting->SurvivalExtendTimes() : 0) - 1;
  ShuffleSubScenes();
}

int SurvivalData::GetFirstSceneId() const { return SubSceneIds().empty() ? 0 : SubSceneIds().front(); }

int SurvivalData::GetCurrentSceneId() const {
  return SubSceneIds().empty() ? 0 : SubSceneIds()[static_cast<std::size_t>(mCurrentSubSceneIndex)];
}

int SurvivalData::GetNextSubSceneId() {
  if (SubSceneIds().empty()) return 0;
  const int id = GetCurrentSceneId();
  mCurrentSubSceneIndex = (mCurrentSubSceneIndex + 1) % static_cast<int>(SubSceneIds().size());
  return id;
}

std::shared_ptr<SurvivalSubSceneTarget> SurvivalData::GetNextSceneTarget() {
  // The position must move first, since the target's constructor reads the current id. At index 2
  // of 3 it wraps to 0.
  GetNextSubSceneId();
  return std::make_shared<SurvivalSubSceneTarget>(shared_from_this());
}

}  // namespace vh
