#pragma once
// What the data of every run holds: the main scene's row and its record (the run record), the
// rank period, and the run's own copy of the main scene's sub-scenes. The catalogue's list is
// left in order, as the moon colours read its first three entries.
#include <cstdint>
#include <memory>
#include <vector>

namespace vh {

class SceneData;
class SceneInfo;

class RunData {
 public:
  static constexpr const char* kNoMainSceneLog = "Run cannot start, no main scene row: ";
  static constexpr const char* kNoSubScenesLog = "Run cannot start, no sub-scenes: ";

  // A main scene can be run when it has a catalogue row and a relation row listing at least
  // one sub-scene. Entry windows ask this before taking stamina; logs the reason otherwise.
  static bool CanStart(int mainSceneId);

  RunData(int mainSceneId, std::int64_t rankRefreshTime);
  virtual ~RunData() = default;

  // Null without a catalogue row.
  const std::shared_ptr<const vh::SceneInfo>& MainSceneInfo() const { return mMainSceneInfo; }
  // Null without a row or without a player record.
  vh::SceneData* MainSceneData() const { return mMainSceneData; }
  int MainSceneId() const { return mMainSceneId; }
  std::int64_t RankRefreshTime() const { return mRankRefreshTime; }
  std::int64_t RankBeginTime() const;
  // Whether this run's main scene had a row and sub-scenes when the data was made.
  bool CanStart() const { return mMainSceneInfo && !mSubSceneIds.empty(); }

  // The run's order of the sub-scenes: a copy of the relation row.
  const std::vector<int>& SubSceneIds() const { return mSubSceneIds; }
  std::vector<int>& SubSceneIds() { return mSubSceneIds; }
  // As many passes as there are entries, each swapping two positions drawn independently.
  void ShuffleSubScenes();

  // The run record's rules on the main scene's record; nothing without one.
  void RecordCount(std::int64_t score);
  void RecordTime(std::uint32_t millis);

 private:
  int mMainSceneId;
  std::int64_t mRankRefreshTime;
  std::shared_ptr<const vh::SceneInfo> mMainSceneInfo;
  vh::SceneData* mMainSceneData = nullptr;
  std::vector<int> mSubSceneIds;
};

}  // namespace vh
