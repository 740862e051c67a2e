/*
 * Starts a run by taking its prop counts from the settings and shuffling its sub-scenes; the front
 * of that order is then the scene to load.
 */
#include "modes/endless/EndlessData.h"

#include "core/config/GameSetting.h"
#include "scene/loading/ModeSwitchTarget.h"

namespace vh {

EndlessData::EndlessData(int targetSceneId, std::int64_t rankRefreshTime) : ModeRunData(targetSceneId, rankRefreshTime) {
  if (const GameSetting* setting = GameSetting::GetSingleton()) {
    PropHintCount = setting->EndlessPropHintCount();
    PropHalfCount = setting->EndlessPropHalfCount();
    PropExtraTimeCount = setting->EndlessPropExtraTimeCount();
  }
  ShuffleSubScenes();
}

int EndlessData::CurrentSceneId() const { return SubSceneIds().empty() ? 0 : SubSceneIds().front(); }

std::shared_ptr<ISwitchTarget> EndlessData::GetNextSceneTarget(FadeInAction onFadeInFunc) {
  // shared_from_this throws unless a shared_ptr already owns the run.
  return std::make_shared<ModeSwitchTarget>(shared_from_this(), std::move(onFadeInFunc));
}

}  // namespace vh
