/*
 * Looks up what a run needs in the catalogue and the player's records, and writes the run's score
 * back. The static CanStart checks the catalogue ahead of a run, while the constructor makes the
 * same lookups without logging and leaves absent parts null or empty. RecordCount and RecordTime
 * later pass the score to RunRecord through the record pointer taken at construction.
 */
#include "modes/runs/RunData.h"

#include <string>

#include "core/util/MathUtility.h"
#include "modes/runs/RunRecord.h"
#include "platform/log/Debug.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/services/IScenePlayer.h"

namespace vh {

namespace {

// Null stands for a missing catalogue as well as for a missing relation row.
const RelationInfo* RelationOf(int mainSceneId) {
  const SceneManager* catalogue = SceneManager::GetSingleton();
  return catalogue ? catalogue->GetRelationInfo(mainSceneId) : nullptr;
}

}  // namespace

bool RunData::CanStart(int mainSceneId) {
  const SceneManager* catalogue = SceneManager::GetSingleton();
  if (!catalogue || !catalogue->GetSceneInfo(mainSceneId)) {
    engine::Debug::LogError(kNoMainSceneLog + std::to_string(mainSceneId));
    return false;
  }
  // A row with an empty list counts as no relation, since such a run would have no scene to go to.
  const RelationInfo* relation = catalogue->GetRelationInfo(mainSceneId);
  if (!relation || relation->SubSceneId().empty()) {
    engine::Debug::LogError(kNoSubScenesLog + std::to_string(mainSceneId));
    return false;
  }
  return true;
}

RunData::RunData(int mainSceneId, std::int64_t rankRefreshTime)
    : mMainSceneId(mainSceneId), mRankRefreshTime(rankRefreshTime) {
  if (const SceneManager* catalogue = SceneManager::GetSingleton()) mMainSceneInfo = catalogue->GetSceneInfo(mainSceneId);
  if (mMainSceneInfo) {
    // The record is looked up by the main scene's name, so without a catalogue row it stays null
    // and the Record methods do nothing. The pointer is not owned here.
    if (IScenePlayer* player = ScenePlayer()) mMainSceneData = player->GetOrNewScene(mMainSceneInfo->SceneName());
  }
  if (const RelationInfo* relation = RelationOf(mainSceneId)) mSubSceneIds = relation->SubSceneId();
}

std::int64_t RunData::RankBeginTime() const { return RunRecord::RankBeginTime(mRankRefreshTime); }

// Reorders the run's own list in place.
void RunData::ShuffleSubScenes() { MathUtility::GetRand(mSubSceneIds); }

void RunData::RecordCount(std::int64_t score) {
  // The rank period's start is worked out at the moment of recording, not when the run began.
  if (mMainSceneData) RunRecord::ApplyCount(*mMainSceneData, score, RankBeginTime());
}

void RunData::RecordTime(std::uint32_t millis) {
  if (mMainSceneData) RunRecord::ApplyTime(*mMainSceneData, millis, RankBeginTime());
}

}  // namespace vh
