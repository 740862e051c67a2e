/*
 * Holds each setting as a private field with a plain read-only getter. Initial finds the sheet and
 * Load is the one writer, so the getters give a fixed answer once loading is done. They do not
 * check or log, so a zero from a key that failed to load looks the same as a zero written in the
 * sheet. Nothing here locks, which means loading has to finish before another thread reads. A new
 * setting needs a field, a getter and a row in the key table of Load; without the row it stays at
 * its default and nothing is logged.
 */
#pragma once
// The balance values of sheet "Setting" of table "Table", read once at start-up. Every value is
// a JSON string in the sheet; a key that is missing or does not parse as its type is logged by
// name and keeps its zero value, and the others still load. Lists and texts read empty before
// Initial.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"

namespace engine {
class JsonData;
}

namespace vh {

// Getters of numbers return by value, while those of a text or a list return a reference into this
// object. Such a reference stays valid as long as the object lives, but its content changes if
// Initial runs again.
class GameSetting : public Singleton<GameSetting>, public IManagerBase {
 public:
  void Initial() override;
  // Does nothing, so the loaded values stay readable after Release.
  void Release() override {}

  // This and the other whole-number getters return what the sheet says without clamping: "-5"
  // reads as -5. A text with a fraction such as "2.5", or one above 2147483647, is refused as a
  // whole rather than rounded or cut, which leaves 0 here on a first load. Callers that divide by
  // a setting have to expect that 0.
  std::int32_t StaminaMax() const { return mStaminaMax; }
  std::int32_t AwardGoldPerStar() const { return mAwardGoldPerStar; }
  std::int32_t SellGoldPerStar() const { return mSellGoldPerStar; }
  std::int32_t SellGoldPerMoon() const { return mSellGoldPerMoon; }
  std::int32_t GoldPerStamina() const { return mGoldPerStamina; }
  std::int32_t GoldFiveStamina() const { return mGoldFiveStamina; }
  std::int32_t GoldTenStamina() const { return mGoldTenStamina; }
  std::int32_t DiamondFiveHint() const { return mDiamondFiveHint; }
  std::int32_t DiamondTenHint() const { return mDiamondTenHint; }
  std::int32_t DiamondThirtyHint() const { return mDiamondThirtyHint; }
  std::int32_t MiniSceneGoldBase() const { return mMiniSceneGoldBase; }
  std::int32_t SellHint() const { return mSellHint; }
  std::int32_t MiniSceneCooldown() const { return mMiniSceneCooldown; }
  std::int32_t WatchADForGold() const { return mWatchADForGold; }
  std::int32_t WatchADForGoldCount() const { return mWatchADForGoldCount; }
  std::int32_t DefaultAdTicketCount() const { return mDefaultAdTicketCount; }
  std::int32_t WxShareSessionGold() const { return mWxShareSessionGold; }
  std::int32_t WxShareTimelineGold() const { return mWxShareTimelineGold; }
  std::int32_t WxShareSessionStamina() const { return mWxShareSessionStamina; }
  std::int32_t WxShareTimelineStamina() const { return mWxShareTimelineStamina; }
  std::int32_t WxShareCooldown() const { return mWxShareCooldown; }
  std::int32_t SecondModeMoon() const { return mSecondModeMoon; }
  std::int32_t SecondModeAchievement() const { return mSecondModeAchievement; }
  std::int32_t UnlockByPreMasterLevel() const { return mUnlockByPreMasterLevel; }
  std::int32_t LuckySpinVipTime() const { return mLuckySpinVipTime; }
  std::int32_t SurvivalExtendTimes() const { return mSurvivalExtendTimes; }
  // The Survival values are separate keys that load independently, so a per-round value can be
  // present while its base reads 0.
  std::int32_t SurvivalAwardGoldPerRound() const { return mSurvivalAwardGoldPerRound; }
  std::int32_t SurvivalAwardGoldBase() const { return mSurvivalAwardGoldBase; }
  std::int32_t SurvivalAwardStaminaPerRound() const { return mSurvivalAwardStaminaPerRound; }
  std::int32_t SurvivalAwardStaminaBase() const { return mSurvivalAwardStaminaBase; }
  std::int32_t SurvivalAddTimePerRound() const { return mSurvivalAddTimePerRound; }
  std::int32_t AdventureAwardGoldPerRound() const { return mAdventureAwardGoldPerRound; }
  std::int32_t AdventureAwardGoldBase() const { return mAdventureAwardGoldBase; }
  std::int32_t AdventureAwardStaminaPerRound() const { return mAdventureAwardStaminaPerRound; }
  std::int32_t AdventureAwardStaminaBase() const { return mAdventureAwardStaminaBase; }
  std::int32_t AdventureAddTimePerRound() const { return mAdventureAddTimePerRound; }
  // The key in the load table is spelled the same way. That string has to equal the one in the
  // sheet, so the getter can be renamed along with its callers, but the key only together with the
  // data.
  std::int32_t AdventureAddTimePerRoundWhitOutProp() const { return mAdventureAddTimePerRoundWhitOutProp; }
  std::int32_t AdventurePropExtraTime() const { return mAdventurePropExtraTime; }
  std::int32_t AdventurePropFreezeDuration() const { return mAdventurePropFreezeDuration; }
  std::int32_t AdventurePropBiggerDuration() const { return mAdventurePropBiggerDuration; }
  std::int32_t ActivtyAwardExpLimit() const { return mActivtyAwardExpLimit; }
  std::int32_t PassThroughSceneCount() const { return mPassThroughSceneCount; }
  std::int32_t PassThroughRadarCount() const { return mPassThroughRadarCount; }
  std::int32_t PassThroughAwardTimeLimit() const { return mPassThroughAwardTimeLimit; }
  std::int32_t EndlessPropHintCount() const { return mEndlessPropHintCount; }
  std::int32_t EndlessPropHalfCount() const { return mEndlessPropHalfCount; }
  std::int32_t EndlessPropExtraTimeCount() const { return mEndlessPropExtraTimeCount; }
  std::int32_t EndlessWrongClickTime() const { return mEndlessWrongClickTime; }
  std::int32_t EndlessCorrectClickTime() const { return mEndlessCorrectClickTime; }
  std::int32_t EndlessComboClickTime() const { return mEndlessComboClickTime; }
  std::int32_t EndlessComboClickAddTime() const { return mEndlessComboClickAddTime; }
  std::int32_t HomeSceneUnlockGoldPerSecond() const { return mHomeSceneUnlockGoldPerSecond; }
  std::int32_t HomeMarkTimerCount() const { return mHomeMarkTimerCount; }
  std::int32_t WatchADForSteamina() const { return mWatchADForSteamina; }
  std::int32_t WatchADForSteaminaLimit() const { return mWatchADForSteaminaLimit; }
  std::int32_t GamePlayCoinNum() const { return mGamePlayCoinNum; }
  // The float getters accept fractions and exponents, so "0.5" reads as 0.5 and "1e3" as 1000.
  // Infinity and NaN are refused by ParseFloat and never come out of here.
  float StaminaRecover() const { return mStaminaRecover; }
  // Not held to any range by the loader: "1.5" comes back as 1.5.
  float AdTicketGivenChance() const { return mAdTicketGivenChance; }
  float AdventurePropRadarOffset() const { return mAdventurePropRadarOffset; }
  // Reads 0 when its key did not load, not a neutral 1, so anything multiplied by it then becomes
  // 0.
  float AdventurePropBiggerScale() const { return mAdventurePropBiggerScale; }
  float PassThroughAwardGoldRate() const { return mPassThroughAwardGoldRate; }
  float HappyCoinTime() const { return mHappyCoinTime; }
  float HappyCoinWaitEndTime() const { return mHappyCoinWaitEndTime; }
  float ShowActorTextTime() const { return mShowActorTextTime; }
  float ShowIconTextTime() const { return mShowIconTextTime; }
  float HomeSceneUnlockDiamondPerSecond() const { return mHomeSceneUnlockDiamondPerSecond; }
  // The one 64-bit setting. "3000000000" loads here but would be refused for the std::int32_t
  // settings, so storing the result in a 32-bit integer can change it.
  std::int64_t HomeGhostProductTime() const { return mHomeGhostProductTime; }
  // The text exactly as it stands in the sheet, with white space kept. Empty means either that the
  // key did not load or that its text is empty.
  const std::string& TouchDLSceneName() const { return mTouchDLSceneName; }
  // Loaded whole or not at all. "1, 2" gives 1 and 2 because each number is trimmed, while "1,,2"
  // has an empty entry in the middle, fails, and leaves the list empty on a first load.
  const std::vector<std::int32_t>& AchievementWhenInfiniteAdTicket() const { return mAchievementWhenInfiniteAdTicket; }
  // The string lists keep each entry as written: "a, b" gives "a" and " b" with its leading space.
  // An empty sheet text gives one empty entry, whereas a key that did not load gives no entries,
  // so empty() alone does not tell whether there is something to use.
  const std::vector<std::string>& GhostWhenAdEnough() const { return mGhostWhenAdEnough; }
  const std::vector<std::string>& GhostOnOpeningWindow() const { return mGhostOnOpeningWindow; }
  const std::vector<std::string>& ShareAward() const { return mShareAward; }
  const std::vector<std::string>& AutoCoin() const { return mAutoCoin; }
  const std::vector<std::string>& GhostSurvivalGoal() const { return mGhostSurvivalGoal; }
  const std::vector<std::string>& GhostTowerGoal() const { return mGhostTowerGoal; }
  const std::vector<std::string>& NewPlayerGift() const { return mNewPlayerGift; }
  const std::vector<std::string>& GhostYellowMoon() const { return mGhostYellowMoon; }
  const std::vector<std::string>& GhostRedMoon() const { return mGhostRedMoon; }
  const std::vector<std::string>& GhostGoldFree() const { return mGhostGoldFree; }
  // Returns texts, not numbers: "12" comes back as one entry "12", and any conversion is left to
  // the caller.
  const std::vector<std::string>& SuperGiftItemId() const { return mSuperGiftItemId; }
  const std::vector<std::string>& NormalSceneCompletedGhost() const { return mNormalSceneCompletedGhost; }
  const std::vector<std::string>& SecondSceneCompletedGhost() const { return mSecondSceneCompletedGhost; }
  const std::vector<std::string>& ThirdSceneCompletedGhost() const { return mThirdSceneCompletedGhost; }
  const std::vector<std::string>& PlayerLevelUnLockGhost() const { return mPlayerLevelUnLockGhost; }
  const std::vector<std::string>& UnLockBlockGhost() const { return mUnLockBlockGhost; }

 private:
  // Defined in the .cpp next to its only user, which keeps the variant of member pointers out of
  // this header; nested so that it can reach the private fields.
  struct Key;
  // Expects a JSON object; Initial checks that before calling.
  void Load(const engine::JsonData& sheet);

  // The initialisers matter: Load skips a field whose key is missing or refused, and without them
  // such a number could be read uninitialised. The order of fields is free, since the load table
  // points at each member by name and not by position.
  std::int32_t mStaminaMax = 0;
  std::int32_t mAwardGoldPerStar = 0;
  std::int32_t mSellGoldPerStar = 0;
  std::int32_t mSellGoldPerMoon = 0;
  std::int32_t mGoldPerStamina = 0;
  std::int32_t mGoldFiveStamina = 0;
  std::int32_t mGoldTenStamina = 0;
  std::int32_t mDiamondFiveHint = 0;
  std::int32_t mDiamondTenHint = 0;
  std::int32_t mDiamondThirtyHint = 0;
  std::int32_t mMiniSceneGoldBase = 0;
  std::int32_t mSellHint = 0;
  std::int32_t mMiniSceneCooldown = 0;
  std::int32_t mWatchADForGold = 0;
  std::int32_t mWatchADForGoldCount = 0;
  std::int32_t mDefaultAdTicketCount = 0;
  std::int32_t mWxShareSessionGold = 0;
  std::int32_t mWxShareTimelineGold = 0;
  std::int32_t mWxShareSessionStamina = 0;
  std::int32_t mWxShareTimelineStamina = 0;
  std::int32_t mWxShareCooldown = 0;
  std::int32_t mSecondModeMoon = 0;
  std::int32_t mSecondModeAchievement = 0;
  std::int32_t mUnlockByPreMasterLevel = 0;
  std::int32_t mLuckySpinVipTime = 0;
  std::int32_t mSurvivalExtendTimes = 0;
  std::int32_t mSurvivalAwardGoldPerRound = 0;
  std::int32_t mSurvivalAwardGoldBase = 0;
  std::int32_t mSurvivalAwardStaminaPerRound = 0;
  std::int32_t mSurvivalAwardStaminaBase = 0;
  std::int32_t mSurvivalAddTimePerRound = 0;
  std::int32_t mAdventureAwardGoldPerRound = 0;
  std::int32_t mAdventureAwardGoldBase = 0;
  std::int32_t mAdventureAwardStaminaPerRound = 0;
  std::int32_t mAdventureAwardStaminaBase = 0;
  std::int32_t mAdventureAddTimePerRound = 0;
  std::int32_t mAdventureAddTimePerRoundWhitOutProp = 0;
  std::int32_t mAdventurePropExtraTime = 0;
  std::int32_t mAdventurePropFreezeDuration = 0;
  std::int32_t mAdventurePropBiggerDuration = 0;
  std::int32_t mActivtyAwardExpLimit = 0;
  std::int32_t mPassThroughSceneCount = 0;
  std::int32_t mPassThroughRadarCount = 0;
  std::int32_t mPassThroughAwardTimeLimit = 0;
  std::int32_t mEndlessPropHintCount = 0;
  std::int32_t mEndlessPropHalfCount = 0;
  std::int32_t mEndlessPropExtraTimeCount = 0;
  std::int32_t mEndlessWrongClickTime = 0;
  std::int32_t mEndlessCorrectClickTime = 0;
  std::int32_t mEndlessComboClickTime = 0;
  std::int32_t mEndlessComboClickAddTime = 0;
  std::int32_t mHomeSceneUnlockGoldPerSecond = 0;
  std::int32_t mHomeMarkTimerCount = 0;
  std::int32_t mWatchADForSteamina = 0;
  std::int32_t mWatchADForSteaminaLimit = 0;
  std::int32_t mGamePlayCoinNum = 0;
  float mStaminaRecover = 0.0f;
  float mAdTicketGivenChance = 0.0f;
  float mAdventurePropRadarOffset = 0.0f;
  float mAdventurePropBiggerScale = 0.0f;
  float mPassThroughAwardGoldRate = 0.0f;
  float mHappyCoinTime = 0.0f;
  float mHappyCoinWaitEndTime = 0.0f;
  float mShowActorTextTime = 0.0f;
  float mShowIconTextTime = 0.0f;
  float mHomeSceneUnlockDiamondPerSecond = 0.0f;
  std::int64_t mHomeGhostProductTime = 0;
  std::string mTouchDLSceneName;
  // Load replaces this and the lists below by move assignment, so a second load does not append to
  // the first.
  std::vector<std::int32_t> mAchievementWhenInfiniteAdTicket;
  std::vector<std::string> mGhostWhenAdEnough;
  std::vector<std::string> mGhostOnOpeningWindow;
  std::vector<std::string> mShareAward;
  std::vector<std::string> mAutoCoin;
  std::vector<std::string> mGhostSurvivalGoal;
  std::vector<std::string> mGhostTowerGoal;
  std::vector<std::string> mNewPlayerGift;
  std::vector<std::string> mGhostYellowMoon;
  std::vector<std::string> mGhostRedMoon;
  std::vector<std::string> mGhostGoldFree;
  std::vector<std::string> mSuperGiftItemId;
  std::vector<std::string> mNormalSceneCompletedGhost;
  std::vector<std::string> mSecondSceneCompletedGhost;
  std::vector<std::string> mThirdSceneCompletedGhost;
  std::vector<std::string> mPlayerLevelUnLockGhost;
  std::vector<std::string> mUnLockBlockGhost;
};

}  // namespace vh
