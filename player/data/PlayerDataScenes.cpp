// Scene progress queries and scene locks of the record.
#include <optional>
#include <string>
#include <vector>

#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerText.h"
#include "scene/catalogue/SceneManager.h"

namespace vh {
namespace {

using PT = SceneInfo::ProtoType;

// Null means either no manager or no such scene, so callers need a single test.
SceneManager::SceneInfoPtr RowOf(const std::string& sceneName) {
  SceneManager* scenes = SceneManager::GetSingleton();
  return scenes ? scenes->GetSceneInfo(sceneName) : nullptr;
}

const GameSetting* Setting() { return GameSetting::GetSingleton(); }

// Column "Point" of the Table/Master row of that level; nothing when the sheet lacks it.
std::optional<std::int32_t> MasterPoint(std::int32_t level) {
  TableManager* tables = TableManager::GetSingleton();
  engine::JsonData* sheet = tables ? tables->GetSheet(SceneData::kMasterTable, SceneData::kMasterSheet) : nullptr;
  const engine::JsonData* row = sheet ? sheet->Find(std::to_string(level)) : nullptr;
  const engine::JsonData* point = row ? row->Find("Point") : nullptr;
  if (!point) return std::nullopt;
  return point->GetInt();
}

}  // namespace

// The saved map is searched first, so a saved record hides an unsaved one of the same name. The
// pointer leads into the map itself.
SceneData* PlayerData::GetScene(const std::string& sceneName) {
  if (auto saved = sceneDataMap.find(sceneName); saved != sceneDataMap.end()) return &saved->second;
  if (auto unsaved = sceneDataNoDiskMap.find(sceneName); unsaved != sceneDataNoDiskMap.end()) return &unsaved->second;
  return nullptr;
}

// Creates a record only for a name that has a scene row; an unknown name gives null and leaves
// both maps as they were.
SceneData* PlayerData::GetOrNewScene(const std::string& sceneName) {
  if (SceneData* known = GetScene(sceneName)) return known;
  SceneManager::SceneInfoPtr row = RowOf(sceneName);
  if (!row) return nullptr;
  // PT_NoData scenes are kept apart from sceneDataMap; JoinSceneRows drops any it finds there.
  auto& map = SceneManager::GetSceneType(row.get()) == PT::PT_NoData ? sceneDataNoDiskMap : sceneDataMap;
  SceneData& made = map.emplace(sceneName, SceneData(sceneName)).first->second;
  // Done on the element inside the map, not on the temporary, because JoinSceneRows later calls
  // RemoveChild with the address of the map's element.
  made.InitialDirtyData(this);
  made.SetSceneInfo(std::move(row));
  return &made;
}

// Sums the moon levels reached in saved scenes whose row is enabled and has a legal colour. With a
// yellow scene at level 2 and one of another colour at level 3, MST_ALL gives 5 and MST_Yellow
// gives 2.
std::int32_t PlayerData::GetPlayerMoonCount(MoonSceneType type) {
  std::int32_t moons = 0;
  for (auto& [name, record] : sceneDataMap) {
    SceneManager::SceneInfoPtr row = RowOf(record.sceneName);
    if (!row) {
      engine::Debug::LogWarning(playertext::kNoFoundSceneQuery + record.sceneName);
      continue;
    }
    MoonSceneType colour = SceneManager::GetMoonType(row.get());
    if (row->Enable != 1 || colour == MoonSceneType::MST_Illegal) continue;
    if (type == MoonSceneType::MST_ALL || type == colour) moons += record.GetMoonLevel();
  }
  return moons;
}

// Counts from the scene rows alone, whether or not the player has a record for them. A row without
// moon levels of its own adds 3 and one with them adds 5, so one enabled row of each kind gives 8.
std::int32_t PlayerData::GetSheetMoonCount(MoonSceneType type) const {
  SceneManager* scenes = SceneManager::GetSingleton();
  if (!scenes) return 0;
  std::int32_t moons = 0;
  for (const SceneManager::SceneInfoPtr& row : scenes->SceneInfos()) {
    MoonSceneType colour = SceneManager::GetMoonType(row.get());
    if (row->Enable != 1 || colour == MoonSceneType::MST_Illegal) continue;
    if (type == MoonSceneType::MST_ALL || type == colour) moons += row->MoonLevels().empty() ? 3 : 5;
  }
  return moons;
}

// With unlockAll the answer is a fixed 999 and no record is looked at. Otherwise only PT_Normal
// scenes add their keys.
std::int32_t PlayerData::GetTotalStarCount() {
  if (unlockAll) return 999;
  std::int32_t stars = 0;
  for (auto& [name, record] : sceneDataMap) {
    SceneManager::SceneInfoPtr row = RowOf(record.sceneName);
    if (!row) {
      engine::Debug::LogWarning(playertext::kNoFoundSceneQuery + record.sceneName);
      continue;
    }
    if (SceneManager::GetSceneType(row.get()) == PT::PT_Normal) stars += record.GetFoundKeyCount();
  }
  return stars;
}

// Both thresholds must be met, and a missing setting keeps the mode closed. The achievement points
// are compared first, which spares the walk over all saved scenes when they fall short.
bool PlayerData::OpenMaster() {
  if (unlockAll) return true;
  const GameSetting* setting = Setting();
  if (!setting || achievementPoint < setting->SecondModeAchievement()) return false;
  return GetPlayerMoonCount(MoonSceneType::MST_Yellow) >= setting->SecondModeMoon();
}

// The first rule that applies decides: unlockAll, then a missing row, then the scene types and
// families that are open to everyone, and last the master or classic rules. Moving a check changes
// which lock the player is told of.
PlayerData::SceneLockType PlayerData::SceneIsLock(const std::string& sceneName) {
  if (unlockAll) return SceneLockType::Unlock;
  SceneManager::SceneInfoPtr row = RowOf(sceneName);
  if (!row) {
    engine::Debug::LogError(playertext::kNotFoundSceneInfo + sceneName);
    return SceneLockType::Error;
  }
  if (row->Type == SceneInfo::SceneType::Setup || row->Type == SceneInfo::SceneType::EndSeparator)
    return SceneLockType::Unlock;
  PT family = SceneManager::GetSceneType(row.get());
  if (family == PT::PT_Activity || family == PT::PT_MonthSupply || family == PT::PT_ClampingTower ||
      family == PT::PT_PlayerMaker)
    return SceneLockType::Unlock;

  // Not tested for null: RowOf has just found a row, which takes a live manager.
  SceneManager* scenes = SceneManager::GetSingleton();
  // Null when UnlockScene has no row or when the player has no record of that scene; the two
  // branches below treat that null differently.
  auto previousRecord = [&]() -> SceneData* {
    SceneManager::SceneInfoPtr previous = scenes->GetSceneInfo(row->UnlockScene);
    return previous ? GetScene(previous->SceneName()) : nullptr;
  };
  bool classic = family == PT::PT_Normal || family == PT::PT_Speaial || family == PT::PT_SpecialEndless ||
                 family == PT::PT_Text;
  // Families outside the classic four depend on OpenMaster first, so CircleLock is reported before
  // any lock by a previous scene.
  if (!classic) {
    if (!OpenMaster()) return SceneLockType::CircleLock;
    if (row->UnlockScene == -1) return SceneLockType::Unlock;
    SceneData* previous = previousRecord();
    // No record of the previous scene leaves this one open here, while the classic rules further
    // down lock it in that case.
    if (!previous) return SceneLockType::Unlock;
    const GameSetting* setting = Setting();
    // Without a setting, level 0 is looked up. A missing row or "Point" column means no lock; with
    // 50 needed, a masterPoint of 49 locks and 50 opens.
    std::optional<std::int32_t> needed = MasterPoint(setting ? setting->UnlockByPreMasterLevel() : 0);
    if (needed && previous->masterPoint < *needed) return SceneLockType::PreSceneLock;
    return SceneLockType::Unlock;
  }
  // This flag on the scene's own record outranks both the previous scene and the advert lock, so
  // it must be tested before them.
  if (SceneData* own = GetScene(sceneName); own && own->unlockByGold) return SceneLockType::Unlock;
  if (row->UnlockScene == -1) return SceneLockType::Unlock;
  SceneData* previous = previousRecord();
  // One moon level in the previous scene is enough. AdLock can be answered only after this has
  // passed.
  if (!previous || previous->GetMoonLevel() < 1) return SceneLockType::PreSceneLock;
  if (row->ExtraCondition == SceneInfo::SceneExtraCondition::SEC_ADLOCK) return SceneLockType::AdLock;
  return SceneLockType::Unlock;
}

// Gives the scene's totalTime if it was finished inside the window, else `noResult`. The
// comparison is strict: a finish exactly kWeekSeconds before refreshTime is already too old. There
// is no upper bound, so a finish after refreshTime counts as well.
std::uint32_t PlayerData::WeekResult(const std::string& sceneName, std::int64_t refreshTime, std::uint32_t noResult) {
  const SceneData* record = GetScene(sceneName);
  if (record && record->lastFinishTime > refreshTime - kWeekSeconds) return record->totalTime;
  return noResult;
}

std::uint32_t PlayerData::GetSurvivalRankWeekLevel(std::int64_t refreshTime) {
  return WeekResult("survivalmode", refreshTime, 0);
}

std::uint32_t PlayerData::GetAdventureRankWeekLevel(std::int64_t refreshTime) {
  return WeekResult("adventuremode", refreshTime, 0);
}

// Without a result this answers RankMaxValue where the survival, adventure, endless and garbage
// queries answer 0.
std::uint32_t PlayerData::GetPassThroughRankWeekLevelRaw(std::int64_t refreshTime) {
  return WeekResult("passthroughmode", refreshTime, RankMaxValue);
}

std::uint32_t PlayerData::GetVolumeRankWeekLevelRaw(std::int64_t refreshTime) {
  return WeekResult("volumemode", refreshTime, RankMaxValue);
}

std::uint32_t PlayerData::GetEndlessRankWeekLevel(std::int64_t refreshTime, const std::string& sceneName) {
  return WeekResult(sceneName, refreshTime, 0);
}

std::uint32_t PlayerData::GetGarbageRankWeekLevel(std::int64_t refreshTime) {
  return WeekResult("garbage", refreshTime, 0);
}

float PlayerData::GetPassThroughRankWeekLevel(std::int64_t refreshTime) {
  return UInt2Float(GetPassThroughRankWeekLevelRaw(refreshTime));
}

float PlayerData::GetVolumeRankWeekLevel(std::int64_t refreshTime) {
  return UInt2Float(GetVolumeRankWeekLevelRaw(refreshTime));
}

// Attaches each saved record to its scene row and drops those that have no row or need no saving.
void PlayerData::JoinSceneRows() {
  // Names are gathered first because erasing inside the loop would invalidate the iterator it
  // stands on.
  std::vector<std::string> dropped;
  for (auto& [name, record] : sceneDataMap) {
    SceneManager::SceneInfoPtr row = RowOf(record.sceneName);
    if (!row) {
      engine::Debug::LogWarning(playertext::kNoFoundScene + record.sceneName);
      dropped.push_back(name);
    } else if (SceneManager::GetSceneType(row.get()) == PT::PT_NoData) {
      engine::Debug::LogWarning(playertext::kNoNeedSave + row->SceneName());
      dropped.push_back(name);
    } else {
      record.SetSceneInfo(std::move(row));
    }
  }
  for (const std::string& name : dropped) {
    auto found = sceneDataMap.find(name);
    // Must come before the erase, which destroys the record this address points to.
    RemoveChild(&found->second);
    sceneDataMap.erase(found);
    Dirty();
  }
}

}  // namespace vh
