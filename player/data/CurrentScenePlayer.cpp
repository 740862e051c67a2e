/*
 * Passes each scene call on to the current player or its record, looked up anew every time, so no
 * pointer outlives a change of player. With nobody to ask, changes are dropped and reads give a
 * neutral answer. Scene records, hints and tickets go straight to the record, while gold,
 * experience and save holds go through Player.
 */
#include "player/data/CurrentScenePlayer.h"

#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"

namespace vh {

SceneData* CurrentScenePlayer::GetOrNewScene(const std::string& sceneName) {
  PlayerData* record = CurrentRecord();
  return record ? record->GetOrNewScene(sceneName) : nullptr;
}

SceneData* CurrentScenePlayer::GetScene(const std::string& sceneName) {
  PlayerData* record = CurrentRecord();
  return record ? record->GetScene(sceneName) : nullptr;
}

void CurrentScenePlayer::SetLastSceneId(int id) {
  if (PlayerData* record = CurrentRecord()) record->SetLastSceneId(id);
}

void CurrentScenePlayer::SetLastNoramlSceneId(int id) {
  if (PlayerData* record = CurrentRecord()) record->SetLastNoramlSceneId(id);
}

void CurrentScenePlayer::SetLastMasterSceneId(int id) {
  if (PlayerData* record = CurrentRecord()) record->SetLastMasterSceneId(id);
}

void CurrentScenePlayer::SetLastPlayerMakerSceneId(int id) {
  if (PlayerData* record = CurrentRecord()) record->SetLastPlayerMakerSceneId(id);
}

int CurrentScenePlayer::GetPlayerMoonCount(MoonSceneType type) {
  PlayerData* record = CurrentRecord();
  return record ? record->GetPlayerMoonCount(type) : 0;
}

int CurrentScenePlayer::HintFindout() {
  PlayerData* record = CurrentRecord();
  return record ? record->hintFindout : 0;
}

void CurrentScenePlayer::AddHintFindout(int count) {
  // The interface returns nothing, so the record's answer is discarded; BagManager::AddItem passes
  // it on for callers that need it.
  if (PlayerData* record = CurrentRecord()) static_cast<void>(record->AddHintFindout(count));
}

int CurrentScenePlayer::AdTicket() {
  PlayerData* record = CurrentRecord();
  return record ? record->adTicket : 0;
}

bool CurrentScenePlayer::InfiniteAdTicket() {
  PlayerData* record = CurrentRecord();
  return record && record->infiniteAdTicket;
}

int CurrentScenePlayer::GetDoubleGold() {
  PlayerData* record = CurrentRecord();
  // The fallback is 1 and not 0, so a caller that multiplies gold by it keeps the amount
  // unchanged.
  return record ? record->GetDoubleGold() : 1;
}

void CurrentScenePlayer::SceneAddGold(const std::string& sceneName, int count, ResChangeLocation place) {
  if (Player* player = CurrentPlayer()) player->SceneAddGold(sceneName, count, place);
}

std::uint32_t CurrentScenePlayer::AddExpDelay(const std::string& sceneName, std::uint32_t amount, ResChangeLocation place) {
  Player* player = CurrentPlayer();
  // The answer is the number of levels gained, so 0 means either no level-up or no player.
  return player ? player->AddExpDelay(sceneName, amount, place) : 0;
}

SaveHold CurrentScenePlayer::HoldSaves() {
  Player* player = CurrentPlayer();
  // With no player there are no saves to hold back, so the caller gets a default SaveHold and
  // needs no special case.
  return player ? player->HoldSaves() : SaveHold{};
}

}  // namespace vh
