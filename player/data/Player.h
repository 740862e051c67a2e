#pragma once
// The current player's data: the live record, the achievement object saved beside it, the save
// root and the save file, and the operations that also raise the game events of a change.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/ResChangeLocation.h"
#include "platform/data/JsonData.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerDataRootCollections.h"
#include "scene/services/SaveHold.h"

namespace engine::files {
class WriteTicket;
}  // namespace engine::files

namespace vh {

class PlayerSaveFile;

// How reading the save file ended; only Loaded changes the player's data.
enum class PlayerLoadResult { Loaded, Missing, Undecipherable, Unreadable };

class Player {
 public:
  Player();
  virtual ~Player();

  std::string UserId;
  // Set by the experience operations when a gained level has an award; the main window shows
  // the award later and clears it.
  bool HasLevelUp = false;

  // Stores the id, clears HasLevelUp and opens the save file with the player's password. Over
  // a loaded record the account is left first (LeaveAccount), so nothing of it reaches the new
  // account's file. An empty id is refused: the player then has no save file.
  void Initial(const std::string& userId);
  // The same with a given password (tools and tests that hold no start-scene key).
  void Initial(const std::string& userId, const std::string& password);
  // Persistent data folder + "/" + the id's file name (PlayerFileStem) + ".dat"; empty for an
  // empty id.
  static std::filesystem::path BuildDataFilename(const std::string& userId);
  const std::filesystem::path& DataFilename() const { return mDataFilename; }
  const PlayerSaveFile* SaveFile() const { return mSaveFile.get(); }

  // Null until a load has produced one.
  vh::PlayerData* PlayerData() const { return mPlayerData.get(); }
  void SetPlayerData(std::unique_ptr<vh::PlayerData> data);
  engine::JsonData* AchievementData() const { return mAchievementData.get(); }
  void SetAchievementData(std::unique_ptr<engine::JsonData> data);
  // The save root over the loaded data; built from the two properties when a load left none.
  PlayerDataRootCollections* DataRoot();

  // Reads the save file (or, when that is missing or unreadable, its last good copy) into the
  // three properties. A copy that does not read is moved aside, never written over. When
  // nothing reads, that is logged and the player's data stays as it was: the caller decides
  // what follows.
  [[nodiscard]] PlayerLoadResult LoadPlayerData();
  // Fresh data: a new record with full stamina and the default advert tickets, an empty
  // achievement object, a new save root; the fix-up has run.
  void NewPlayerData();
  // Replaces the three properties by a read save root (its record and achievement texts
  // mapped): false, with the reason, when a text does not read; nothing changes then.
  [[nodiscard]] bool UseDataRoot(PlayerDataRootCollections&& root, std::string& why);
  // Drops the record, the achievement object and the save root.
  void DropData();
  // The save file's text: the save root's outgoing object written afresh.
  std::string SaveText();
  [[nodiscard]] bool WritePlayerData();
  // Writes the text into the save file (its previous content kept as the last good copy).
  [[nodiscard]] bool WriteSaveText(std::string_view text);
  // The same on the file writer's thread: its ticket, or none (logged) without a save file.
  std::shared_ptr<const engine::files::WriteTicket> QueueSaveText(std::string text,
                                                                  std::function<void()> finished);
  // A hold on the save file's writes (see SaveHold); counted, so several may hold at once. A
  // hold taken before the account was left holds nothing afterwards.
  SaveHold HoldSaves() { return SaveHold(mSaveHolds); }
  bool SavesHeld() const { return *mSaveHolds > 0; }

 protected:
  // Runs when Initial is called over loaded data; the base drops the data and the holds.
  virtual void LeaveAccount();

 public:

  [[nodiscard]] bool AddGold(std::int32_t count, ResChangeLocation place);
  void SceneAddGold(std::string_view sceneName, std::int32_t count, ResChangeLocation place);
  [[nodiscard]] bool AddDiamond(std::int32_t count, ResChangeLocation place);
  std::uint32_t AddExp(std::uint32_t amount);
  std::uint32_t AddExpDelay(std::string_view sceneName, std::uint32_t amount, ResChangeLocation place);
  static std::uint32_t GetTotalExpOnLevel(std::uint32_t level);
  std::uint32_t GetTotalExpOnCurrentLevel() const;
  bool IsAchievementFinished(std::int32_t templateId) const;
  // The first catalogue row has no record or one never completed: a new player.
  bool FirstSceneIsNotCompleted() const;

 private:
  // Gold change shared by AddGold and SceneAddGold; the Dec event is raised before the check.
  bool ChangeGold(std::string_view sceneName, std::int32_t count, ResChangeLocation place);
  // The gold ghost is found by a single gain that reaches its threshold.
  static void CheckGoldGhost(std::int32_t count);
  // Levels from the new one down to the first gained: whether one of them has an award.
  bool GainedLevelHasAward(std::uint32_t gained) const;
  // The save file, or none (logged).
  const PlayerSaveFile* SaveFileToWrite() const;

  std::unique_ptr<vh::PlayerData> mPlayerData;
  std::unique_ptr<engine::JsonData> mAchievementData;
  std::unique_ptr<PlayerDataRootCollections> mDataRoot;
  std::unique_ptr<PlayerSaveFile> mSaveFile;
  std::filesystem::path mDataFilename;
  std::shared_ptr<int> mSaveHolds = std::make_shared<int>(0);
};

}  // namespace vh
