/*
 * Holds what an adventure run carries from round to round and draws the scenes offered for the
 * next one.
 */
#include "modes/adventure/AdventureData.h"

#include "core/util/MathUtility.h"
#include "platform/math/Random.h"
#include "scene/data/SceneInfo.h"
#include "scene/loading/ModeSwitchTarget.h"

namespace vh {

AdventureData::AdventureData(int targetSceneId, std::int64_t rankRefreshTime) : ModeRunData(targetSceneId, rankRefreshTime) {
  // Without main scene info the clock keeps its default of 0.
  if (MainSceneInfo()) RemainTime = MainSceneInfo()->LimitedTime;
}

void AdventureData::SetChooseByUser(int sceneId, GamePropType prop) {
  mCurrentSceneId = sceneId;
  CurrentGamePropType = prop;
}

std::optional<std::vector<int>> AdventureData::GenerateRandomScene(int count) {
  const int length = static_cast<int>(SubSceneIds().size());
  if (count <= 0 || length < count) return std::nullopt;
  ShuffleSubScenes();
  if (count == length) return SubSceneIds();
  // With 5 ids and a count of 3 the start is 0 or 1, giving places 0 to 2 or 1 to 3.
  const int start = engine::Random::Range(0, length - count);
  return std::vector<int>(SubSceneIds().begin() + start, SubSceneIds().begin() + start + count);
}

void AdventureData::GenerateRandomProp(std::vector<GamePropType>& props) { MathUtility::GetRand(props); }

std::shared_ptr<ISwitchTarget> AdventureData::GetNextSceneTarget(FadeInAction onFadeInFunc) {
  // The run must already be owned by a shared_ptr, or shared_from_this throws.
  return std::make_shared<ModeSwitchTarget>(shared_from_this(), std::move(onFadeInFunc));
}

}  // namespace vh
