#pragma once
// Scene event names (each equal to its own name), shared preference keys and achievement check names.

namespace vh {

class GlobalEventName {
 public:
  static constexpr const char* EventName_SameActorAllBeFound = "EventName_SameActorAllBeFound";
  static constexpr const char* EventName_ActorAllBeFoundNew = "EventName_ActorAllBeFoundNew";
  static constexpr const char* EventName_ActorBeFound = "EventName_ActorBeFound";
  static constexpr const char* EventName_SceneInitial = "EventName_SceneInitial";
  static constexpr const char* EventName_SceneStart = "EventName_SceneStart";
  static constexpr const char* EventName_PostEndInterlude = "EventName_PostEndInterlude";
  static constexpr const char* EventName_TVButtonClick = "EventName_TVButtonClick";
  static constexpr const char* EventName_HintFindoutInitial = "EventName_HintFindoutInitial";
  static constexpr const char* EventName_HintFindoutClick = "EventName_HintFindoutClick";
  static constexpr const char* EventName_PostBeginInterlude = "EventName_PostBeginInterlude";
  static constexpr const char* EventName_CancelAllSelected = "EventName_CancelAllSelected";
  static constexpr const char* EventName_RequestCreateSceneUI = "EventName_RequestCreateSceneUI";
  static constexpr const char* EventName_CreateSceneUI = "EventName_CreateSceneUI";
  static constexpr const char* EventName_SceneGroundClick = "EventName_SceneGroundClick";
  static constexpr const char* EventName_DoSwitchDayNight = "EventName_DoSwitchDayNight";
  static constexpr const char* EventName_InitialDayNight = "EventName_InitialDayNight";
  static constexpr const char* EventName_TouchSwitchDayNight = "EventName_TouchSwitchDayNight";
  static constexpr const char* ActorEventName_FoundOut = "ActorEventName_FoundOut";
  static constexpr const char* ActorEventName_FoundOutAndMissionCompleted = "ActorEventName_FoundOutAndMissionCompleted";
  static constexpr const char* ActorEventName_FoundOutAndAllCompleted = "ActorEventName_FoundOutAndAllCompleted";
  static constexpr const char* ActorEventName_ActorPreClick = "ActorEventName_ActorPreClick";
  static constexpr const char* ActorEventName_ActorClick = "ActorEventName_ActorClick";
  static constexpr const char* ActorEventName_IconClick = "ActorEventName_IconClick";
  static constexpr const char* ActorEventName_DialogEnd = "ActorEventName_DialogEnd";

  // stored preference of the lucky-spin treasure progress
  static constexpr const char* Key_LuckyTreaure = "Key_TreaureProgress";
  // prefix of a gold treasure box preference (+ scene name + actor name)
  static constexpr const char* Key_PreGoldTreaureBox = "Key_GoldTreaureBox";
  // prefix of a silver treasure box preference (+ scene name + actor name)
  static constexpr const char* Key_PreSilverTreaureBox = "Key_SliverTreaureBox";
  static constexpr const char* Key_PreTalk = "Key_PreTalk";
  // stored preference of the new-player gift
  static constexpr const char* Key_NewPlayerGift = "Key_NewPlayerGift";
  // stored preference of the once-a-day check
  static constexpr const char* Key_CheckPerDaySign = "Key_CheckSameDay";
  // stored preference of the last login time
  static constexpr const char* Key_LastLoginTime = "Key_LastLoginTime";
  // stored preference: the unlock window was shown
  static constexpr const char* Key_IsPopUpUnLockWindow = "Key_IsPopUpUnLockWindow";
  // stored preference: stamina adverts watched
  static constexpr const char* Key_WatchAdForSteaminaCount = "Key_WatchAdForSteaminaCount";
  // achievement check name
  static constexpr const char* Key_LuckySpin = "OnLuckSpin";
  // achievement check name
  static constexpr const char* Key_Rank = "OnRankList";
  // achievement check name
  static constexpr const char* Key_AutoCoin = "OnThreeRewardInAutoCoin";
  // achievement check name
  static constexpr const char* Key_Survial = "OnPassFiveChallenge";
  static constexpr const char* Key_AskRecordPermission = "AskRecordPermission";
  static constexpr const char* Key_AskCameraPermission = "AskCameraPermission";
};

}  // namespace vh
