/*
 * Fills the balance values of GameSetting from one JSON sheet of texts. Initial asks TableManager
 * for the sheet and hands it to Load, which walks a fixed table of Key entries, each pairing a
 * sheet key with a pointer to the member it fills. The type of that member picks the parser in
 * settingtext, so no entry names a type itself. TableManager has to be able to serve its tables
 * before Initial runs; afterwards the values are this object's own copies and no longer need the
 * parsed tree.
 */
#include "core/config/GameSetting.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/config/SettingText.h"
#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"

namespace vh {

namespace {

// TableManager matches this name ignoring ASCII case, while the sheet name below goes to
// JsonData::Find as it is written.
constexpr const char* kSettingTable = "Table";
constexpr const char* kSettingSheet = "Setting";

void LogBadKey(std::string_view key, std::string_view problem) {
  engine::Debug::LogError("GameSetting key " + std::string(key) + " " + std::string(problem));
}

}  // namespace

// One row of the load table. Being nested in GameSetting, it may name the private members, and the
// variant lists the six member types a setting can have. A seventh type needs both a new
// alternative here and its own branch in Load, because the last branch there takes whatever is
// left as a string list.
struct GameSetting::Key {
  using Field = std::variant<std::int32_t GameSetting::*, float GameSetting::*, std::int64_t GameSetting::*,
                             std::string GameSetting::*, std::vector<std::int32_t> GameSetting::*,
                             std::vector<std::string> GameSetting::*>;
  std::string_view name;
  // Set from a member pointer such as &GameSetting::mStaminaMax, which converts to exactly one
  // alternative. Changing a member from std::int32_t to float in the header therefore switches its
  // parser with no edit to the table.
  Field field;
};

// Leaves every value as it was when the sheet is unavailable, logging one error here instead of
// one per key.
void GameSetting::Initial() {
  TableManager* tables = TableManager::GetSingleton();
  // GetSheet answers null for an absent table, for text that is not JSON and for an absent sheet,
  // so one test below covers these and an absent manager.
  const engine::JsonData* sheet = tables ? tables->GetSheet(kSettingTable, kSettingSheet) : nullptr;
  if (!sheet || !sheet->IsObject()) {
    engine::Debug::LogError(std::string("GameSetting found no sheet ") + kSettingSheet + " in table " + kSettingTable);
    return;
  }
  Load(*sheet);
}

// Goes through the keys one at a time and writes a member only after its text has parsed. A
// repeated load thus replaces the values that parse and keeps the former value, not zero, for a
// key that fails.
void GameSetting::Load(const engine::JsonData& sheet) {
  // Built on the first call and shared by later ones. The order of rows matters only for the order
  // of log lines; a member with no row here compiles but is never filled or reported.
  static const Key kKeys[] = {
      {"StaminaMax", &GameSetting::mStaminaMax},
      {"AwardGoldPerStar", &GameSetting::mAwardGoldPerStar},
      {"SellGoldPerStar", &GameSetting::mSellGoldPerStar},
      {"SellGoldPerMoon", &GameSetting::mSellGoldPerMoon},
      {"GoldPerStamina", &GameSetting::mGoldPerStamina},
      {"GoldFiveStamina", &GameSetting::mGoldFiveStamina},
      {"GoldTenStamina", &GameSetting::mGoldTenStamina},
      {"DiamondFiveHint", &GameSetting::mDiamondFiveHint},
      {"DiamondTenHint", &GameSetting::mDiamondTenHint},
      {"DiamondThirtyHint", &GameSetting::mDiamondThirtyHint},
      {"MiniSceneGoldBase", &GameSetting::mMiniSceneGoldBase},
      {"SellHint", &GameSetting::mSellHint},
      {"MiniSceneCooldown", &GameSetting::mMiniSceneCooldown},
      {"WatchADForGold", &GameSetting::mWatchADForGold},
      {"WatchADForGoldCount", &GameSetting::mWatchADForGoldCount},
      {"DefaultAdTicketCount", &GameSetting::mDefaultAdTicketCount},
      {"WxShareSessionGold", &GameSetting::mWxShareSessionGold},
      {"WxShareTimelineGold", &GameSetting::mWxShareTimelineGold},
      {"WxShareSessionStamina", &GameSetting::mWxShareSessionStamina},
      {"WxShareTimelineStamina", &GameSetting::mWxShareTimelineStamina},
      {"WxShareCooldown", &GameSetting::mWxShareCooldown},
      {"SecondModeMoon", &GameSetting::mSecondModeMoon},
      {"SecondModeAchievement", &GameSetting::mSecondModeAchievement},
      {"UnlockByPreMasterLevel", &GameSetting::mUnlockByPreMasterLevel},
      {"LuckySpinVipTime", &GameSetting::mLuckySpinVipTime},
      {"SurvivalExtendTimes", &GameSetting::mSurvivalExtendTimes},
      {"SurvivalAwardGoldPerRound", &GameSetting::mSurvivalAwardGoldPerRound},
      {"SurvivalAwardGoldBase", &GameSetting::mSurvivalAwardGoldBase},
      {"SurvivalAwardStaminaPerRound", &GameSetting::mSurvivalAwardStaminaPerRound},
      {"SurvivalAwardStaminaBase", &GameSetting::mSurvivalAwardStaminaBase},
      {"SurvivalAddTimePerRound", &GameSetting::mSurvivalAddTimePerRound},
      {"AdventureAwardGoldPerRound", &GameSetting::mAdventureAwardGoldPerRound},
      {"AdventureAwardGoldBase", &GameSetting::mAdventureAwardGoldBase},
      {"AdventureAwardStaminaPerRound", &GameSetting::mAdventureAwardStaminaPerRound},
      {"AdventureAwardStaminaBase", &GameSetting::mAdventureAwardStaminaBase},
      {"AdventureAddTimePerRound", &GameSetting::mAdventureAddTimePerRound},
      {"AdventureAddTimePerRoundWhitOutProp", &GameSetting::mAdventureAddTimePerRoundWhitOutProp},
      {"AdventurePropExtraTime", &GameSetting::mAdventurePropExtraTime},
      {"AdventurePropFreezeDuration", &GameSetting::mAdventurePropFreezeDuration},
      {"AdventurePropBiggerDuration", &GameSetting::mAdventurePropBiggerDuration},
      {"ActivtyAwardExpLimit", &GameSetting::mActivtyAwardExpLimit},
      {"PassThroughSceneCount", &GameSetting::mPassThroughSceneCount},
      {"PassThroughRadarCount", &GameSetting::mPassThroughRadarCount},
      {"PassThroughAwardTimeLimit", &GameSetting::mPassThroughAwardTimeLimit},
      {"EndlessPropHintCount", &GameSetting::mEndlessPropHintCount},
      {"EndlessPropHalfCount", &GameSetting::mEndlessPropHalfCount},
      {"EndlessPropExtraTimeCount", &GameSetting::mEndlessPropExtraTimeCount},
      {"EndlessWrongClickTime", &GameSetting::mEndlessWrongClickTime},
      {"EndlessCorrectClickTime", &GameSetting::mEndlessCorrectClickTime},
      {"EndlessComboClickTime", &GameSetting::mEndlessComboClickTime},
      {"EndlessComboClickAddTime", &GameSetting::mEndlessComboClickAddTime},
      {"HomeSceneUnlockGoldPerSecond", &GameSetting::mHomeSceneUnlockGoldPerSecond},
      {"HomeMarkTimerCount", &GameSetting::mHomeMarkTimerCount},
      {"WatchADForSteamina", &GameSetting::mWatchADForSteamina},
      {"WatchADForSteaminaLimit", &GameSetting::mWatchADForSteaminaLimit},
      {"GamePlayCoinNum", &GameSetting::mGamePlayCoinNum},
      {"StaminaRecover", &GameSetting::mStaminaRecover},
      {"AdTicketGivenChance", &GameSetting::mAdTicketGivenChance},
      {"AdventurePropRadarOffset", &GameSetting::mAdventurePropRadarOffset},
      {"AdventurePropBiggerScale", &GameSetting::mAdventurePropBiggerScale},
      {"PassThroughAwardGoldRate", &GameSetting::mPassThroughAwardGoldRate},
      {"HappyCoinTime", &GameSetting::mHappyCoinTime},
      {"HappyCoinWaitEndTime", &GameSetting::mHappyCoinWaitEndTime},
      {"ShowActorTextTime", &GameSetting::mShowActorTextTime},
      {"ShowIconTextTime", &GameSetting::mShowIconTextTime},
      {"HomeSceneUnlockDiamondPerSecond", &GameSetting::mHomeSceneUnlockDiamondPerSecond},
      {"HomeGhostProductTime", &GameSetting::mHomeGhostProductTime},
      {"TouchDLSceneName", &GameSetting::mTouchDLSceneName},
      {"AchievementWhenInfiniteAdTicket", &GameSetting::mAchievementWhenInfiniteAdTicket},
      {"GhostWhenAdEnough", &GameSetting::mGhostWhenAdEnough},
      {"GhostOnOpeningWindow", &GameSetting::mGhostOnOpeningWindow},
      {"ShareAward", &GameSetting::mShareAward},
      {"AutoCoin", &GameSetting::mAutoCoin},
      {"GhostSurvivalGoal", &GameSetting::mGhostSurvivalGoal},
      {"GhostTowerGoal", &GameSetting::mGhostTowerGoal},
      {"NewPlayerGift", &GameSetting::mNewPlayerGift},
      {"GhostYellowMoon", &GameSetting::mGhostYellowMoon},
      {"GhostRedMoon", &GameSetting::mGhostRedMoon},
      {"GhostGoldFree", &GameSetting::mGhostGoldFree},
      {"SuperGiftItemId", &GameSetting::mSuperGiftItemId},
      {"NormalSceneCompletedGhost", &GameSetting::mNormalSceneCompletedGhost},
      {"SecondSceneCompletedGhost", &GameSetting::mSecondSceneCompletedGhost},
      {"ThirdSceneCompletedGhost", &GameSetting::mThirdSceneCompletedGhost},
      {"PlayerLevelUnLockGhost", &GameSetting::mPlayerLevelUnLockGhost},
      {"UnLockBlockGhost", &GameSetting::mUnLockBlockGhost},
  };
  for (const Key& key : kKeys) {
    const engine::JsonData* member = sheet.Find(key.name);
    if (!member) {
      LogBadKey(key.name, "is missing");
      continue;
    }
    // GetString below needs a string, so a bare 5 is refused where "5" is accepted.
    if (!member->IsString()) {
      LogBadKey(key.name, "is not a JSON string");
      continue;
    }
    const std::string& text = member->GetString();
    // The generic lambda is compiled once for each alternative of Field, and if constexpr drops
    // the branches that would not assign to that type. For StaminaRecover with text "0.5", Value
    // is float and ParseFloat gives 0.5; for StaminaMax the same text goes to ParseInt32, which
    // stops at the point and gives nothing, so mStaminaMax stays 0 on a first load.
    const bool parsed = std::visit(
        [&](auto field) {
          auto& target = this->*field;
          using Value = std::remove_reference_t<decltype(target)>;
          // Stays empty when a number parser refuses the text. The plain string and string list
          // branches cannot refuse one, as SplitList returns at least one entry.
          std::optional<Value> value;
          if constexpr (std::is_same_v<Value, std::int32_t>) value = settingtext::ParseInt32(text);
          else if constexpr (std::is_same_v<Value, std::int64_t>) value = settingtext::ParseInt64(text);
          else if constexpr (std::is_same_v<Value, float>) value = settingtext::ParseFloat(text);
          else if constexpr (std::is_same_v<Value, std::string>) value = text;
          else if constexpr (std::is_same_v<Value, std::vector<std::int32_t>>) value = settingtext::ParseIntList(text);
          else value = settingtext::SplitList(text);
          if (value) target = std::move(*value);
          return value.has_value();
        },
        key.field);
    if (!parsed) LogBadKey(key.name, "does not parse as its type: \"" + text + "\"");
  }
}

}  // namespace vh
