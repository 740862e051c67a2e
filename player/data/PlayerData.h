#pragma once
// The saved record of the current player and the root of the saved-record tree. Its public
// fields, in this order, are its JSON form after the read-only "StaminaByInt".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "core/record/DirtyData.h"
#include "platform/data/JsonMembers.h"
#include "player/data/AvatarIconData.h"
#include "player/data/HomeBlockData.h"
#include "scene/data/MoonSceneType.h"
#include "scene/data/SceneData.h"

namespace vh {

class PlayerData : public DirtyData {
 public:
  std::string appVersion;
  std::string dataVersion;
  std::string icon;
  std::string nickname;
  std::uint32_t diamond = 0;
  std::uint32_t gold = 0;
  float stamina = 0.0f;
  std::int32_t adTicket = 0;
  std::int32_t hintFindout = 0;
  std::uint32_t level = 1;
  std::uint32_t exp = 0;
  std::map<std::string, SceneData> sceneDataMap;
  // Records of scenes whose family keeps no saved record; never written.
  std::map<std::string, SceneData> sceneDataNoDiskMap;
  std::map<std::uint32_t, std::int32_t> itemMap;
  std::map<std::string, std::int32_t> ghostData;
  std::map<std::string, HomeBlockData> homeBlockMap;
  std::int32_t achievementPoint = 0;
  std::uint32_t achievementAward = 0;
  std::string device;
  std::string platform;
  std::int32_t timeZone = 0;
  std::int32_t lastSceneId = 0;
  bool lastSceneOpen = false;
  std::int32_t lastNormalSceneId = -1;
  std::int32_t lastMasterSceneId = -1;
  std::int32_t lastPlayerMakerSceneId = 0;
  std::int64_t lastLoginTime = 0;
  std::int64_t lastLogoutTime = 0;
  std::int32_t watchADForGoldCount = 0;
  std::int64_t lastStaminaUpdate = 0;
  bool showReviewDialog = false;
  bool infiniteAdTicket = false;
  bool infiniteStamina = false;
  bool doubleGold = false;
  bool doubleExp = false;
  bool hollowToken = false;
  bool unlockAll = false;
  std::int64_t lastAutoStaminaUpdate = 0;
  std::int64_t wxShareSessionTime = 0;
  std::int64_t wxShareTimelineTime = 0;
  std::uint32_t signData = 0;
  std::int32_t lastSignDay = 0;
  std::int64_t getAutoCoinTime = 0;
  std::int64_t luckySpinTime = 0;

  // Stamina truncated toward zero, held inside the 32-bit range (NaN reads as 0).
  std::int32_t StaminaByInt() const;

  // Links this record, its scene records and its home blocks (each with its children).
  void InitialDirtyData(DirtyData* parent) override;
  // The fix-up every loaded or new record goes through before use.
  void InitialPlayerData();
  void SetTimeZone();
  void UpdateDevice();
  void InitDataVersion();

  // Currencies, stamina, level and experience.
  void AddGold(std::uint32_t amount);
  [[nodiscard]] bool DecGold(std::uint32_t amount);
  void AddDiamond(std::uint32_t amount);
  [[nodiscard]] bool DecDiamond(std::uint32_t amount);
  // Stamina operations refuse an amount that is not a finite number (logged): it would be
  // saved as a value no reader takes back.
  void InitStamina(float value);
  bool AddStamina(float amount);
  bool AddStamina(float amount, float cap);
  void SetInfiniteStamina();
  void SetLastAutoStaminaUpdate();
  void InitAdTicket(std::int32_t count);
  bool AddAdTicket(std::int32_t amount);
  void SetInfiniteAdTicket();
  bool AddHintFindout(std::int32_t amount);
  // Levels gained; at the top level the bar stays full and the rest is dropped.
  virtual std::uint32_t AddExp(std::uint32_t amount);
  void SetLevel(std::uint32_t value);
  void SetExp(std::uint32_t value);
  std::int32_t GetDoubleGold() const { return doubleGold ? 2 : 1; }
  void SetDoubleGold();
  bool GetDoubleExp() const { return doubleExp; }
  void SetDoubleExp(bool value);
  void SetHollowToken(bool value);

  // Avatar and name.
  const AvatarIconData& GetIcon();
  std::uint32_t SetIcon(std::uint32_t itemId);
  std::string GetNickname() const;
  void SetNickname(const std::string& name);

  // Scene progress queries and locks.
  enum class SceneLockType : std::int32_t {
    Error = 0,
    Unlock = 1,
    MoonLock = 2,
    PreSceneLock = 4,
    CircleLock = 8,
    AdLock = 9,
  };
  // The value of the weekly time queries when there is no result (lower is better there).
  static constexpr std::uint32_t RankMaxValue = 100000000;
  static constexpr std::int64_t kWeekSeconds = 604800;

  SceneData* GetScene(const std::string& sceneName);
  // The record of the scene, made (linked, with its row, unmarked) when missing; null when the
  // catalogue has no row of that name.
  SceneData* GetOrNewScene(const std::string& sceneName);
  std::int32_t GetPlayerMoonCount(MoonSceneType type);
  std::int32_t GetSheetMoonCount(MoonSceneType type) const;
  std::int32_t GetTotalStarCount();
  bool OpenMaster();
  SceneLockType SceneIsLock(const std::string& sceneName);
  std::uint32_t GetSurvivalRankWeekLevel(std::int64_t refreshTime);
  std::uint32_t GetAdventureRankWeekLevel(std::int64_t refreshTime);
  std::uint32_t GetPassThroughRankWeekLevelRaw(std::int64_t refreshTime);
  std::uint32_t GetVolumeRankWeekLevelRaw(std::int64_t refreshTime);
  std::uint32_t GetEndlessRankWeekLevel(std::int64_t refreshTime, const std::string& sceneName);
  std::uint32_t GetGarbageRankWeekLevel(std::int64_t refreshTime);
  float GetPassThroughRankWeekLevel(std::int64_t refreshTime);
  float GetVolumeRankWeekLevel(std::int64_t refreshTime);
  // Milliseconds as seconds, in single precision.
  static float UInt2Float(std::uint32_t millis) { return static_cast<float>(millis) * 0.001f; }

  // Last scenes.
  void SetLastSceneId(std::int32_t id);
  void SetLastNoramlSceneId(std::int32_t id);
  void SetLastMasterSceneId(std::int32_t id);
  void SetLastPlayerMakerSceneId(std::int32_t id);
  void SetLastSceneWindowFlag(bool open) { lastSceneOpen = open; }

  // Counters and stamps.
  void SignToday(std::int32_t dayIndex);
  std::int32_t GetSignNum() const { return lastSignDay % 100; }
  std::int32_t GetSignStatusByDayIndex(std::int32_t dayIndex) const;
  bool CheckSignStatus();
  // year × 10000 + month × 100 + day of the local date.
  static std::int32_t TodayStamp();
  void SaveTipProgress(const std::string& ghostId, std::int32_t count);
  void ClearTipProgress();
  HomeBlockData* NewBlockData(const std::string& blockName);
  void RemoveBlockData(const std::string& blockName);
  void AddAchievementPoint(std::int32_t count);
  void UpdateAchievementData(std::int32_t milestoneId);
  bool GetAchievementStatus(std::int32_t milestoneId) const;
  void AddWatchADForGoldCount();
  void SetWxShareSessionTime();
  void SetWxShareTimelineTime();
  void SetAutoCoinTime(std::int64_t time);
  void SetVipLuckSpinTime(std::int64_t time);
  void SetReviewDialog();
  void SetUnlockAll(bool value);

  static constexpr auto JsonMembers() {
    using P = PlayerData;
    return std::tuple{engine::JsonProperty("StaminaByInt", &P::StaminaByInt),
                      engine::JsonField("appVersion", &P::appVersion),
                      engine::JsonField("dataVersion", &P::dataVersion),
                      engine::JsonField("icon", &P::icon),
                      engine::JsonField("nickname", &P::nickname),
                      engine::JsonField("diamond", &P::diamond),
                      engine::JsonField("gold", &P::gold),
                      engine::JsonField("stamina", &P::stamina),
                      engine::JsonField("adTicket", &P::adTicket),
                      engine::JsonField("hintFindout", &P::hintFindout),
                      engine::JsonField("level", &P::level),
                      engine::JsonField("exp", &P::exp),
                      engine::JsonField("sceneDataMap", &P::sceneDataMap),
                      engine::JsonField("sceneDataNoDiskMap", &P::sceneDataNoDiskMap, engine::JsonSkip),
                      engine::JsonField("itemMap", &P::itemMap),
                      engine::JsonField("ghostData", &P::ghostData),
                      engine::JsonField("homeBlockMap", &P::homeBlockMap),
                      engine::JsonField("achievementPoint", &P::achievementPoint),
                      engine::JsonField("achievementAward", &P::achievementAward),
                      engine::JsonField("device", &P::device),
                      engine::JsonField("platform", &P::platform),
                      engine::JsonField("timeZone", &P::timeZone),
                      engine::JsonField("lastSceneId", &P::lastSceneId),
                      engine::JsonField("lastSceneOpen", &P::lastSceneOpen, engine::JsonSkip),
                      engine::JsonField("lastNormalSceneId", &P::lastNormalSceneId),
                      engine::JsonField("lastMasterSceneId", &P::lastMasterSceneId),
                      engine::JsonField("lastPlayerMakerSceneId", &P::lastPlayerMakerSceneId),
                      engine::JsonField("lastLoginTime", &P::lastLoginTime),
                      engine::JsonField("lastLogoutTime", &P::lastLogoutTime),
                      engine::JsonField("watchADForGoldCount", &P::watchADForGoldCount),
                      engine::JsonField("lastStaminaUpdate", &P::lastStaminaUpdate),
                      engine::JsonField("showReviewDialog", &P::showReviewDialog),
                      engine::JsonField("infiniteAdTicket", &P::infiniteAdTicket),
                      engine::JsonField("infiniteStamina", &P::infiniteStamina),
                      engine::JsonField("doubleGold", &P::doubleGold),
                      engine::JsonField("doubleExp", &P::doubleExp),
                      engine::JsonField("hollowToken", &P::hollowToken),
                      engine::JsonField("unlockAll", &P::unlockAll),
                      engine::JsonField("lastAutoStaminaUpdate", &P::lastAutoStaminaUpdate),
                      engine::JsonField("wxShareSessionTime", &P::wxShareSessionTime),
                      engine::JsonField("wxShareTimelineTime", &P::wxShareTimelineTime),
                      engine::JsonField("signData", &P::signData),
                      engine::JsonField("lastSignDay", &P::lastSignDay),
                      engine::JsonField("getAutoCoinTime", &P::getAutoCoinTime),
                      engine::JsonField("luckySpinTime", &P::luckySpinTime)};
  }

 private:
  // totalTime of the named record when it was finished after refreshTime − one week.
  std::uint32_t WeekResult(const std::string& sceneName, std::int64_t refreshTime, std::uint32_t noResult);
  // Drops saved records of scenes that left the catalogue or keep no saved record.
  void JoinSceneRows();
  AvatarIconData& ParsedIcon();
  void WriteIcon();

  std::optional<AvatarIconData> mIcon;
};

}  // namespace vh
