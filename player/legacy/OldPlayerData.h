#pragma once
// The player record an earlier version of the game kept as XML in the settings store. Read
// only: the login load converts it into the current record once.
#include <cstdint>
#include <map>
#include <string>

namespace vh::OldPlayerData {

struct KeyData {
  bool BeFound = false;
  std::uint32_t FoundTime = 0;
  bool Hint = false;
};

struct SceneData {
  std::string SceneResName;
  std::string SceneName;
  std::map<std::string, KeyData> KeyState;
  std::int32_t DoubleGoldIndex = -1;
  bool UnlockByGold = false;
  std::int64_t LastFinishTime = 0;
  bool CanSkipNextCD = false;
  std::int32_t MasterPoint = 0;
  std::int32_t MoonLevel = 0;
  std::uint32_t Enter = 0;
  std::uint32_t Success = 0;
  float MinTime = 0.0f;
  float AverageTime = 0.0f;
  float TotalTime = 0.0f;
};

struct ShopData {
  std::map<std::int32_t, std::int32_t> ShopItemCountMap;
  std::int64_t WxShareSessionTime = 0;
  std::int64_t WxShareTimelineTime = 0;
};

struct PlayerData {
  std::uint32_t Gold = 0;
  float Stamina = 0.0f;
  std::int32_t AdTicket = 0;
  std::int32_t HintFindout = 0;
  // Keyed by scene name.
  std::map<std::string, SceneData> SceneDataMap;
  std::int32_t AchievementPoint = 0;
  OldPlayerData::ShopData ShopData;
  std::int32_t LastSceneId = 0;
  std::int64_t LastLoginTime = 0;
  std::int64_t LastLogoutTime = 0;
  std::int32_t WatchADForGoldCount = 0;
  std::int64_t LastStaminaUpdate = 0;
  bool ShowReviewDialog = false;
  bool InfiniteAdTicket = false;
  bool InfiniteStamina = false;
  bool DoubleGold = false;
  bool UnlockAll = false;
  std::int64_t LastAutoStaminaUpdate = 0;
  bool NeedCheck18Pay = true;
};

}  // namespace vh::OldPlayerData
