#include "player/data/Player.h"

#include <system_error>

#include <charconv>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/startup/GlobalObjects.h"
#include "core/storage/StringEncryptFile.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "player/data/ILevelAward.h"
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

std::uint32_t Magnitude(std::int32_t count) {
  return static_cast<std::uint32_t>(-static_cast<std::int64_t>(count));
}

}  // namespace

Player::Player() = default;
Player::~Player() = default;

void Player::Initial(const std::string& userId) { Initial(userId, GlobalObjects::GetPlayerFilePassword(userId)); }

void Player::Initial(const std::string& userId, const std::string& password) {
  UserId = userId;
  HasLevelUp = false;
  mDataFilename = BuildDataFilename(userId);
  mDataFile = std::make_unique<StringEncryptFile>(password);
  engine::Debug::Log("player " + userId + " initial.");
}

std::filesystem::path Player::BuildDataFilename(const std::string& userId) {
  return std::filesystem::path(engine::Application::persistentDataPath() + "/" + userId + ".dat");
}

void Player::SetPlayerData(std::unique_ptr<vh::PlayerData> data) {
  mPlayerData = std::move(data);
  if (mDataRoot) mDataRoot->Initial(mPlayerData.get(), mAchievementData.get());
}

void Player::SetAchievementData(std::unique_ptr<engine::JsonData> data) {
  mAchievementData = std::move(data);
  if (mDataRoot) mDataRoot->Initial(mPlayerData.get(), mAchievementData.get());
}

PlayerDataRootCollections* Player::DataRoot() {
  if (!mDataRoot && mPlayerData && mAchievementData)
    mDataRoot = std::make_unique<PlayerDataRootCollections>(mPlayerData.get(), mAchievementData.get());
  return mDataRoot.get();
}

PlayerLoadResult Player::LoadPlayerData() {
  if (!mDataFile) return Failed(PlayerLoadResult::Missing, "(no player file is open)");
  std::error_code ignored;
  if (!std::filesystem::exists(mDataFilename, ignored)) return Failed(PlayerLoadResult::Missing, {});
  std::optional<std::string> text = mDataFile->Load(mDataFilename);
  if (!text) return Failed(PlayerLoadResult::Undecipherable, {});

  engine::JsonResult<PlayerDataRootCollections> root = PlayerDataRootCollections::FromJson(*text);
  if (!root.Ok()) return Failed(PlayerLoadResult::Unreadable, root.error);
  if (!root.value->PlayerData || !root.value->AchievementData)
    return Failed(PlayerLoadResult::Unreadable, "(the save root lacks a text)");
  engine::JsonResult<vh::PlayerData> record = ReadPlayerData(*root.value->PlayerData);
  if (!record.Ok()) return Failed(PlayerLoadResult::Unreadable, record.error);
  engine::JsonResult<engine::JsonData> achievements = engine::JsonData::Parse(*root.value->AchievementData);
  if (!achievements.Ok()) return Failed(PlayerLoadResult::Unreadable, achievements.error);

  mPlayerData = std::make_unique<vh::PlayerData>(std::move(*record.value));
  mAchievementData = std::make_unique<engine::JsonData>(std::move(*achievements.value));
  mDataRoot = std::make_unique<PlayerDataRootCollections>(std::move(*root.value));
  mDataRoot->Initial(mPlayerData.get(), mAchievementData.get());
  engine::Debug::Log(playertext::kLoadSuccess);
  return PlayerLoadResult::Loaded;
}

std::string Player::SaveText() {
  PlayerDataRootCollections* root = DataRoot();
  return root ? root->ToNetJsonData().ToJson(true) : std::string();
}

bool Player::WritePlayerData() {
  if (!mDataFile || !DataRoot()) {
    engine::Debug::LogError("The player data cannot be written before it is loaded.");
    return false;
  }
  return mDataFile->Save(mDataFilename, SaveText());
}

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
  if (error != std::errc() || end != threshold.data() + threshold.size()) {
    engine::Debug::LogError("GhostGoldFree threshold is not a number: " + threshold);
    return;
  }
  GhostCheck::OnCheckCountIsEnough(count, sheetValue, ghostId);
}

void Player::SceneAddGold(std::string_view sceneName, std::int32_t count, ResChangeLocation place) {
  static_cast<void>(ChangeGold(sceneName, count, place));
}

bool Player::AddDiamond(std::int32_t count, ResChangeLocation) {
  if (!mPlayerData) return false;
  if (count < 0) return mPlayerData->DecDiamond(Magnitude(count));
  mPlayerData->AddDiamond(static_cast<std::uint32_t>(count));
  return true;
}

bool Player::GainedLevelHasAward(std::uint32_t gained) const {
  std::uint32_t top = mPlayerData->level;
  for (std::uint32_t level = top; level + gained > top; --level)
    if (ILevelAward::Has(level)) return true;
  return false;
}

std::uint32_t Player::AddExp(std::uint32_t amount) {
  if (!mPlayerData) return 0;
  std::uint32_t gained = mPlayerData->AddExp(amount);
  if (gained > 0) {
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
    if (GainedLevelHasAward(gained)) HasLevelUp = true;
    if (follow) follow->OnLevelUp(mPlayerData->level);
  }
  return gained;
}

std::uint32_t Player::GetTotalExpOnLevel(std::uint32_t level) {
  return level == 0 ? 0 : LevelNeed(level).value_or(0);
}

std::uint32_t Player::GetTotalExpOnCurrentLevel() const {
  return mPlayerData ? GetTotalExpOnLevel(mPlayerData->level) : 0;
}

bool Player::FirstSceneIsNotCompleted() const {
  SceneManager* scenes = SceneManager::GetSingleton();
  if (!scenes || scenes->SceneInfos().empty() || !mPlayerData) return true;
  const SceneData* first = mPlayerData->GetScene(scenes->SceneInfos().front()->SceneName());
  return !first || first->success == 0;
}

bool Player::IsAchievementFinished(std::int32_t templateId) const {
  if (!mAchievementData) return false;
  const engine::JsonData* record = mAchievementData->Find("AchievementPlayRecord");
  const engine::JsonData* value = record ? record->Find(std::to_string(templateId)) : nullptr;
  return value && value->IsInteger() && value->GetLong() == 1;
}

}  // namespace vh
