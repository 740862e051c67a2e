/*
 * Keeps the saved progress of one scene: found keys, moon and master levels, play counts and
 * times. Setters change a member and call Dirty, and some skip this when nothing would change.
 * Found keys live either in keyState, whose entries are linked to this record as children, or in
 * mNoDiskKeyState, whose entries are not. The scene's family, taken from its table row, decides
 * how the moon level is worked out.
 */
#include "scene/data/SceneData.h"

#include "core/config/TableManager.h"
#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "scene/data/SceneFamily.h"

namespace vh {

using PT = SceneInfo::ProtoType;

SceneInfo::ProtoType SceneData::Family() const {
  return mSceneInfo ? ProtoTypeOf(static_cast<int>(mSceneInfo->Type)) : PT::PT_Illegal;
}

bool SceneData::SavesFoundFlags() const { return KeepsFoundFlags(Family()); }

// Links the keys already in keyState to this record; keys created later are linked by GetKey.
void SceneData::InitialDirtyData(DirtyData* parent) {
  DirtyData::InitialDirtyData(parent);
  for (auto& [name, key] : keyState) key.InitialDirtyData(this);
}

// Creates the key when it is absent, so even a plain read may add an entry. The reference stays
// valid while other keys are added, as std::map does not move its nodes, but ends when this key is
// removed.
KeyData& SceneData::GetKey(const std::string& name) {
  std::map<std::string, KeyData>& found = FoundMap();
  auto entry = found.find(name);
  if (entry != found.end()) return entry->second;
  KeyData& key = found[name];
  if (&found == &keyState) key.InitialDirtyData(this);
  return key;
}

void SceneData::RemoveKey(const std::string& name) {
  mNoDiskKeyState.erase(name);
  auto entry = keyState.find(name);
  if (entry == keyState.end()) return;
  // Must come before the erase, which destroys the key and would leave the parent with a dangling
  // child pointer.
  RemoveChild(&entry->second);
  keyState.erase(entry);
  Dirty();
}

int SceneData::GetFoundKeyCount() const {
  int count = 0;
  for (const auto& [name, key] : FoundMap())
    if (key.beFound) ++count;
  return count;
}

void SceneData::ClearKeyData() {
  if (!keyState.empty()) {
    for (auto& [name, key] : keyState) RemoveChild(&key);
    keyState.clear();
    Dirty();
  }
  mNoDiskKeyState.clear();
}

// Not a plain getter: it may raise the stored level and mark the record changed. The special and
// text families earn one moon at the first success; the normal family counts found keys against
// thresholds; other families give 0.
int SceneData::GetMoonLevel() {
  PT family = Family();
  if (family == PT::PT_Speaial || family == PT::PT_SpecialEndless || family == PT::PT_Text) {
    if (success > 0 && moonLevel == 0) {
      moonLevel = 1;
      Dirty();
    }
    return moonLevel;
  }
  // A record without a scene row has the family PT_Illegal and leaves here, so mSceneInfo is not
  // null below.
  if (family != PT::PT_Normal) return 0;
  const std::vector<int>& thresholds = mSceneInfo->MoonLevels();
  if (thresholds.empty()) return 0;
  int found = GetFoundKeyCount();
  int level = static_cast<int>(thresholds.size());
  // The level is the position of the first threshold above the count. With thresholds 3, 6, 9,
  // seven found keys give 2, and nine or more give 3.
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i] > found) {
      level = static_cast<int>(i);
      break;
    }
  }
  // The stored level only rises, while the returned one follows the present count and may be
  // lower.
  if (moonLevel < level) {
    moonLevel = level;
    Dirty();
  }
  return level;
}

void SceneData::SetMoonLevel(int level) {
  if (level <= moonLevel) return;
  moonLevel = level;
  Dirty();
}

// Finds the first level whose Point exceeds masterPoint, capped at the number of rows. With Points
// 10, 30, 60, a masterPoint of 30 gives level 3, because equality moves on to the next level; 60
// or more also gives 3.
int SceneData::GetMasterLevel() const {
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet(kMasterTable, kMasterSheet) : nullptr;
  if (!sheet) {
    engine::Debug::LogError("No sheet Master in table Table.");
    return 0;
  }
  int rows = static_cast<int>(sheet->Count());
  for (int level = 1;; ++level) {
    if (rows < level) return rows;
    const engine::JsonData* row = sheet->Find(std::to_string(level));
    const engine::JsonData* point = row ? row->Find("Point") : nullptr;
    if (!point) {
      engine::Debug::LogError("Sheet Master has no Point of level " + std::to_string(level));
      // A gap in the sheet ends the search at the last level that could be read.
      return level - 1;
    }
    if (point->GetLong() > masterPoint) return level;
  }
}

void SceneData::AddMasterPoint(int points) {
  masterPoint += points;
  Dirty();
}

void SceneData::SetLastFinishTime() { SetLastFinishTime(DateTimeUtil::GetTimeStamp()); }

void SceneData::SetLastFinishTime(std::int64_t time) {
  lastFinishTime = time;
  Dirty();
}

void SceneData::SetCanSkipNextCD(bool canSkip) {
  canSkipNextCD = canSkip;
  Dirty();
}

void SceneData::SetUnlockByGold() {
  unlockByGold = true;
  Dirty();
}

void SceneData::AddEnter() {
  ++enter;
  Dirty();
}

void SceneData::SetEnter(std::uint32_t count) {
  if (enter == count) return;
  enter = count;
  Dirty();
}

void SceneData::AddSuccess() {
  ++success;
  Dirty();
}

void SceneData::SetSuccess(int count) {
  auto stored = static_cast<std::uint32_t>(count);
  if (success == stored) return;
  success = stored;
  Dirty();
}

void SceneData::SetMinTime(std::uint32_t time) {
  // A stored 0 means no time yet, so the first time is taken whatever it is: 90, 120, 80 leaves
  // 90, 90, 80.
  if (minTime != 0 && time >= minTime) return;
  minTime = time;
  Dirty();
}

void SceneData::AddAverageTime(float time) {
  // Each new time weighs as much as all earlier ones together: 10, 20, 30 gives 10, then 15, then
  // 22.5.
  averageTime = averageTime == 0 ? time : (averageTime + time) * 0.5f;
  Dirty();
}

void SceneData::AddTotalTime(std::uint32_t time) {
  totalTime += time;
  Dirty();
}

void SceneData::SetTotalTime(std::uint32_t time) {
  totalTime = time;
  Dirty();
}

// Looks only at finish time, counts and play times; moon level, master points and found keys do
// not matter here.
bool SceneData::IsNewData() const {
  return lastFinishTime == 0 && enter == 0 && success == 0 && minTime == 0 && averageTime == 0 && totalTime == 0;
}

}  // namespace vh
