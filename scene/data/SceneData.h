#pragma once
// The player's saved progress in one scene. Found flags reach the save file only for the
// families that keep them; every other family keeps them in a map that is never saved.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "core/record/DirtyData.h"
#include "platform/data/JsonMembers.h"
#include "scene/data/KeyData.h"
#include "scene/data/SceneInfo.h"

namespace vh {

class SceneData final : public DirtyData {
 public:
  static constexpr const char* kMasterTable = "Table";
  static constexpr const char* kMasterSheet = "Master";

  SceneData() = default;
  explicit SceneData(std::string name) : sceneName(std::move(name)) {}
  // Copies start unlinked, their key records too; moving copies, so no key record is left
  // pointing at a record it no longer belongs to.
  SceneData(const SceneData&) = default;
  SceneData& operator=(const SceneData&) = default;
  ~SceneData() override = default;

  std::string sceneName;
  std::map<std::string, KeyData> keyState;
  bool unlockByGold = false;
  bool canSkipNextCD = false;
  std::int32_t masterPoint = 0;
  std::int32_t moonLevel = 0;
  std::int64_t lastFinishTime = 0;
  std::uint32_t enter = 0;
  std::uint32_t success = 0;
  std::uint32_t minTime = 0;
  float averageTime = 0;
  std::uint32_t totalTime = 0;

  // The catalogue row; set by the player record when it makes or loads the record.
  const std::shared_ptr<const vh::SceneInfo>& SceneInfo() const { return mSceneInfo; }
  void SetSceneInfo(std::shared_ptr<const vh::SceneInfo> info) { mSceneInfo = std::move(info); }
  // The row's play family; PT_Illegal while no row is set.
  vh::SceneInfo::ProtoType Family() const;

  // Links the record, then every key record of keyState under it.
  void InitialDirtyData(DirtyData* parent) override;

  // The key actor's entry, made (unmarked) on first use.
  KeyData& GetKey(const std::string& name);
  // Unlinks and forgets one saved key record; marks the record when there was one.
  void RemoveKey(const std::string& name);
  int GetFoundKeyCount() const;
  void ClearKeyData();

  // May raise the stored level, and marks the record then.
  int GetMoonLevel();
  void SetMoonLevel(int level);
  // From sheet Table/Master: the lowest level whose threshold is above the points.
  int GetMasterLevel() const;
  void AddMasterPoint(int points);

  void SetLastFinishTime();
  void SetLastFinishTime(std::int64_t time);
  void SetCanSkipNextCD(bool canSkip);
  void SetUnlockByGold();
  void AddEnter();
  void SetEnter(std::uint32_t count);
  void AddSuccess();
  void SetSuccess(int count);
  void SetMinTime(std::uint32_t time);
  void AddAverageTime(float time);
  void AddTotalTime(std::uint32_t time);
  void SetTotalTime(std::uint32_t time);
  bool IsNewData() const;

  // The unsaved found state, for the families that keep no flags on disk.
  const std::map<std::string, KeyData>& NoDiskKeyState() const { return mNoDiskKeyState; }

  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonField("sceneName", &SceneData::sceneName),
                      engine::JsonField("keyState", &SceneData::keyState),
                      engine::JsonField("unlockByGold", &SceneData::unlockByGold),
                      engine::JsonField("canSkipNextCD", &SceneData::canSkipNextCD),
                      engine::JsonField("masterPoint", &SceneData::masterPoint),
                      engine::JsonField("moonLevel", &SceneData::moonLevel),
                      engine::JsonField("lastFinishTime", &SceneData::lastFinishTime),
                      engine::JsonField("enter", &SceneData::enter),
                      engine::JsonField("success", &SceneData::success),
                      engine::JsonField("minTime", &SceneData::minTime),
                      engine::JsonField("averageTime", &SceneData::averageTime),
                      engine::JsonField("totalTime", &SceneData::totalTime)};
  }

 private:
  bool SavesFoundFlags() const;
  std::map<std::string, KeyData>& FoundMap() { return SavesFoundFlags() ? keyState : mNoDiskKeyState; }
  const std::map<std::string, KeyData>& FoundMap() const { return SavesFoundFlags() ? keyState : mNoDiskKeyState; }

  std::map<std::string, KeyData> mNoDiskKeyState;
  std::shared_ptr<const vh::SceneInfo> mSceneInfo;
};

}  // namespace vh
