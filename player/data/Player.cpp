/*
 * Owns the player's record, achievements and save root, and moves them between memory and the save
 * file. Initial chooses the file for a user id, then LoadPlayerData or NewPlayerData fills the
 * data; before that, changes to gold, diamonds and experience have no effect and WritePlayerData
 * refuses. The save root is given raw pointers to the other two, so it has to follow whenever
 * either is replaced. Gold changes and level gains are also reported to GameFollow when it exists.
 */
#include "player/data/Player.h"

#include <charconv>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/startup/GlobalObjects.h"
#include "platform/device/Application.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/log/Debug.h"
#include "player/data/ILevelAward.h"
#include "player/data/PlayerFileName.h"
#include "player/data/PlayerSaveFile.h"
#include "player/data/PlayerDataText.h"
#include "player/data/PlayerLevelTable.h"
#include "player/data/PlayerText.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/services/GhostCheck.h"

namespace vh {
namespace {

PlayerLoadResult Failed(PlayerLoadResult result, const std::string& why) {
  engine::Debug::LogError(std::string(playertext::kUnserializeError) + (why.empty() ? "" : " " + why));
  return result;
}

// Expects a negative count and negates it in 64 bits, so that even -2147483648 has a defined
// result, 2147483648.
std::uint32_t Magnitude(std::int32_t count) {
  return static_cast<std::uint32_t>(-static_cast<std::int64_t>(count));
}

}  // namespace

Player::Player() = default;
Player::~Player() = default;

void Player::Initial(const std::string& userId) { Initial(userId, GlobalObjects::GetPlayerFilePassword(userId)); }

void Player::Initial(const std::string& userId, const std::string& password) {
  // The earlier account's data goes before the new file is chosen, so it cannot be written under
  // the new id.
  if (mPlayerData || mAchievementData || mDataRoot) LeaveAccount();
  UserId = userId;
  HasLevelUp = false;
  mDataFilename = BuildDataFilename(userId);
  mSaveFile.reset();
  // An empty path leaves mSaveFile null; loading then answers Missing and each write is refused
  // with a log line.
  if (mDataFilename.empty()) engine::Debug::LogError("The player id is empty: the player has no save file.");
  else mSaveFile = std::make_unique<PlayerSaveFile>(mDataFilename, password);
  engine::Debug::Log("player " + userId + " initial.");
}

std::filesystem::path Player::BuildDataFilename(const std::string& userId) {
  std::optional<std::string> stem = PlayerFileStem(userId);
  if (!stem) return {};
  return std::filesystem::path(engine::Application::persistentDataPath() + "/" + *stem + ".dat");
}

void Player::LeaveAccount() {
  DropData();
  // Holds of the left account must not keep the next one's saves back.
  mSaveHolds = std::make_shared<int>(0);
}

void Player::DropData() {
  // The root goes first, because it points to the two objects destroyed after it.
  mDataRoot.reset();
  mAchievementData.reset();
  mPlayerData.reset();
}

void Player::SetPlayerData(std::unique_ptr<vh::PlayerData> data) {
  mPlayerData = std::move(data);
  // The assignment has just destroyed the old record, so an existing root must be pointed at the
  // new one at once. Without a root there is nothing to mend, as DataRoot makes one later.
  if (mDataRoot) mDataRoot->Initial(mPlayerData.get(), mAchievementData.get());
}

void Player::SetAchievementData(std::unique_ptr<engine::JsonData> data) {
  mAchievementData = std::move(data);
  if (mDataRoot) mDataRoot->Initial(mPlayerData.get(), mAchievementData.get());
}

// Made on first need, once both record and achievements exist. Until then the answer is null,
// which SaveText turns into an empty text.
PlayerDataRootCollections* Player::DataRoot() {
  if (!mDataRoot && mPlayerData && mAchievementData)
    mDataRoot = std::make_unique<PlayerDataRootCollections>(mPlayerData.get(), mAchievementData.get());
  return mDataRoot.get();
}

// Parses both texts completely before it touches a member, so a broken save leaves the data in
// memory as it was and only fills in why.
bool Player::UseDataRoot(PlayerDataRootCollections&& root, std::string& why) {
  if (!root.PlayerData || !root.AchievementData) {
    why = "(the save root lacks a text)";
    return false;
  }
  engine::JsonResult<vh::PlayerData> record = ReadPlayerData(*root.PlayerData);
  if (!record.Ok()) {
    why = record.error;
    return false;
  }
  engine::JsonResult<engine::JsonData> achievements = engine::JsonData::Parse(*root.AchievementData);
  if (!achievements.Ok()) {
    why = achievements.error;
    return false;
  }
  mPlayerData = std::make_unique<vh::PlayerData>(std::move(*record.value));
  mAchievementData = std::make_unique<engine::JsonData>(std::move(*achievements.value));
  mDataRoot = std::make_unique<PlayerDataRootCollections>(std::move(root));
  // The root came from text and does not know the new objects until this call connects them.
  mDataRoot->Initial(mPlayerData.get(), mAchievementData.get());
  return true;
}

PlayerLoadResult Player::LoadPlayerData() {
  if (!mSaveFile) return Failed(PlayerLoadResult::Missing, "(no player file is open)");
  // The callback installs the data itself when it accepts a text, so after Outcome::Read the
  // members are already filled and only logging remains.
  PlayerSaveFile::ReadResult read = mSaveFile->Read([this](std::string&& text, std::string& why) {
    engine::JsonResult<PlayerDataRootCollections> root = PlayerDataRootCollections::FromJson(text);
    if (!root.Ok()) {
      why = root.error;
      return false;
    }
    return UseDataRoot(std::move(*root.value), why);
  });
  switch (read.outcome) {
    case PlayerSaveFile::Outcome::Missing: return Failed(PlayerLoadResult::Missing, {});
    case PlayerSaveFile::Outcome::Undecipherable: return Failed(PlayerLoadResult::Undecipherable, {});
    case PlayerSaveFile::Outcome::Unreadable: return Failed(PlayerLoadResult::Unreadable, {});
    case PlayerSaveFile::Outcome::Read: break;
  }
  if (read.from != mDataFilename) engine::Debug::LogWarning("The player save was read from its backup " + read.from.string());
  engine::Debug::Log(playertext::kLoadSuccess);
  return PlayerLoadResult::Loaded;
}

void Player::NewPlayerData() {
  mPlayerData = std::make_unique<vh::PlayerData>();
  mAchievementData = std::make_unique<engine::JsonData>(engine::JsonData::NewObject());
  mDataRoot = std::make_unique<PlayerDataRootCollections>(mPlayerData.get(), mAchievementData.get());
  // Missing settings are logged but do not stop the creation; stamina and tickets then stay at
  // what PlayerData itself starts with. Nothing is written to disk here, so saving is up to the
  // caller.
  if (const GameSetting* setting = GameSetting::GetSingleton()) {
    mPlayerData->InitStamina(static_cast<float>(setting->StaminaMax()));
    mPlayerData->InitAdTicket(setting->DefaultAdTicketCount());
  } else {
    engine::Debug::LogError("No game settings for the new player's stamina and advert tickets.");
  }
  mPlayerData->InitialPlayerData();
  engine::Debug::Log(playertext::kNewPlayerData);
}

std::string Player::SaveText() {
  PlayerDataRootCollections* root = DataRoot();
  return root ? root->ToNetJsonData().ToJson(true) : std::string();
}

bool Player::WritePlayerData() {
  if (!DataRoot()) {
    engine::Debug::LogError("The player data cannot be written before it is loaded.");
    return false;
  }
  return WriteSaveText(SaveText());
}

const PlayerSaveFile* Player::SaveFileToWrite() const {
  if (!mSaveFile) engine::Debug::LogError("The player has no save file: nothing is written.");
  return mSaveFile.get();
}

bool Player::WriteSaveText(std::string_view text) {
  const PlayerSaveFile* file = SaveFileToWrite();
  return file && file->Save(text);
}

// The text is a finished snapshot, so later changes to the record do not reach a write already
// queued. Without a save file the ticket is null and finished is not run.
std::shared_ptr<const engine::files::WriteTicket> Player::QueueSaveText(std::string text,
                                                                        std::function<void()> finished) {
  const PlayerSaveFile* file = SaveFileToWrite();
  return file ? file->SaveInBackground(std::move(text), std::move(finished)) : nullptr;
}

// Takes a signed count for both AddGold and SceneAddGold: -30 becomes a Dec of 30, and 0 goes the
// Add way. GameFollow hears of spending before the record changes and of a gain after it, so keep
// this order if a handler reads the gold.
bool Player::ChangeGold(std::string_view sceneName, std::int32_t count, ResChangeLocation place) {
  if (!mPlayerData) return false;
  GameFollow* follow = GameFollow::GetSingleton();
  if (count < 0) {
    std::uint32_t magnitude = Magnitude(count);
    if (follow) follow->OnGoldChange(sceneName, place, OperatorType::Dec, magnitude);
    return mPlayerData->DecGold(magnitude);
  }
  mPlayerData->AddGold(static_cast<std::uint32_t>(count));
  if (follow) follow->OnGoldChange(sceneName, place, OperatorType::Add, static_cast<std::uint32_t>(count));
  return true;
}

bool Player::AddGold(std::int32_t count, ResChangeLocation place) {
  if (!ChangeGold({}, count, place)) return false;
  // Only gains made through AddGold reach the ghost check; SceneAddGold leaves it out.
  if (count >= 0) CheckGoldGhost(count);
  return true;
}

void Player::CheckGoldGhost(std::int32_t count) {
  const GameSetting* setting = GameSetting::GetSingleton();
  if (!setting || setting->GhostGoldFree().size() < 2) return;
  const std::string& ghostId = setting->GhostGoldFree()[0];
  const std::string& threshold = setting->GhostGoldFree()[1];
  int sheetValue = 0;
  auto [end, error] = std::from_chars(threshold.data(), threshold.data() + threshold.size(), sheetValue);
  // from_chars stops at the first character that is no digit, so "500x" parses as 500 without an
  // error; comparing the end is what rejects it.
  if (error != std::errc() || end != threshold.data() + threshold.size()) {
    engine::Debug::LogError("GhostGoldFree threshold is not a number: " + threshold);
    return;
  }
  // The check receives this single gain, not the player's total gold.
  GhostCheck::OnCheckCountIsEnough(count, sheetValue, ghostId);
}

void Player::SceneAddGold(std::string_view sceneName, std::int32_t count, ResChangeLocation place) {
  static_cast<void>(ChangeGold(sceneName, count, place));
}

// Diamond changes are not reported to GameFollow, so the place stays unnamed.
bool Player::AddDiamond(std::int32_t count, ResChangeLocation) {
  if (!mPlayerData) return false;
  if (count < 0) return mPlayerData->DecDiamond(Magnitude(count));
  mPlayerData->AddDiamond(static_cast<std::uint32_t>(count));
  return true;
}

bool Player::GainedLevelHasAward(std::uint32_t gained) const {
  std::uint32_t top = mPlayerData->level;
  // Walks down over just the levels gained: at level 7 with 3 gained it asks for 7, 6 and 5, then
  // stops at 4 because 4 + 3 is not above 7. The record must exist and already hold the new level,
  // so call this after AddExp.
  for (std::uint32_t level = top; level + gained > top; --level)
    if (ILevelAward::Has(level)) return true;
  return false;
}

std::uint32_t Player::AddExp(std::uint32_t amount) {
  if (!mPlayerData) return 0;
  std::uint32_t gained = mPlayerData->AddExp(amount);
  if (gained > 0) {
    // The window opens at most once per call, however many of the gained levels have an award.
    if (GainedLevelHasAward(gained)) ILevelAward::ShowWindow();
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnLevelUp(mPlayerData->level);
  }
  return gained;
}

std::uint32_t Player::AddExpDelay(std::string_view sceneName, std::uint32_t amount, ResChangeLocation place) {
  if (!mPlayerData) return 0;
  std::uint32_t gained = mPlayerData->AddExp(amount);
  GameFollow* follow = GameFollow::GetSingleton();
  if (follow) follow->OnExpChange(sceneName, place, OperatorType::Add, amount);
  if (gained > 0) {
    // Unlike AddExp, no window opens here; the flag stays set for later code to act on, and
    // Initial clears it for the next account.
    if (GainedLevelHasAward(gained)) HasLevelUp = true;
    if (follow) follow->OnLevelUp(mPlayerData->level);
  }
  return gained;
}

std::uint32_t Player::GetTotalExpOnLevel(std::uint32_t level) {
  // Level 0 and a level without a need value both give 0, so 0 does not prove that the level
  // exists.
  return level == 0 ? 0 : LevelNeed(level).value_or(0);
}

std::uint32_t Player::GetTotalExpOnCurrentLevel() const {
  return mPlayerData ? GetTotalExpOnLevel(mPlayerData->level) : 0;
}

bool Player::FirstSceneIsNotCompleted() const {
  SceneManager* scenes = SceneManager::GetSingleton();
  // Without a scene list or a record the answer is true, so an unknown state counts as not
  // completed.
  if (!scenes || scenes->SceneInfos().empty() || !mPlayerData) return true;
  const SceneData* first = mPlayerData->GetScene(scenes->SceneInfos().front()->SceneName());
  return !first || first->success == 0;
}

bool Player::IsAchievementFinished(std::int32_t templateId) const {
  if (!mAchievementData) return false;
  const engine::JsonData* record = mAchievementData->Find("AchievementPlayRecord");
  const engine::JsonData* value = record ? record->Find(std::to_string(templateId)) : nullptr;
  // Only the integer 1 counts as finished. The key is the id as decimal text, so id 42 is looked
  // up as "42", and a missing entry or another value means unfinished.
  return value && value->IsInteger() && value->GetLong() == 1;
}

}  // namespace vh
