#pragma once
// A follower that ignores every game event; subclasses override the ones they need.
#include "core/events/IFollow.h"

namespace vh {

class FollowBase : public IFollow {
 public:
  void OnGameStart() override {}
  void OnOpeningWindow() override {}
  void OnSceneEnter(const SceneInfo* /*info*/) override {}
  void OnSceneLeave(const SceneInfo* /*info*/) override {}
  void OnUseHint(const SceneInfo* /*info*/) override {}
  void OnOpenShop() override {}
  void OnBuyStaminaByGold() override {}
  void OnSceneMissionCompleted(const SceneInfo* /*info*/) override {}
  void OnSceneAllCompleted(const SceneInfo* /*info*/) override {}
  void OnGetAdTicket() override {}
  void OnWxShare(SocialShareType /*type*/) override {}
  void OnUseAdTicket(int /*count*/) override {}
  void OnWatchAd(FollowWatchAdType /*type*/, const SceneInfo* /*info*/) override {}
  void OnGoldChange(std::string_view /*scenename*/, ResChangeLocation /*place*/, OperatorType /*type*/, std::uint32_t /*count*/) override {}
  void OnActorFindout(const SceneInfo* /*info*/, std::string_view /*actorName*/) override {}
  void OnSwitchSceneTime() override {}
  void OnEnterSceneSelector() override {}
  void OnBuyHintByGold() override {}
  void OnMoonLevelUp(const SceneInfo* /*info*/, int /*level*/) override {}
  void OnAdNoReady(int /*type*/) override {}
  void OnFindGhost(std::string_view /*ghostId*/) override {}
  void OnWxLogin() override {}
  void OnLevelUp(std::uint32_t /*level*/) override {}
  void OnHomeBolckUnlock(HomeBlock* /*home*/) override {}
  void OnPaymentStart(std::string_view /*prodId*/) override {}
  void OnPaymentSuccess(std::string_view /*prodId*/) override {}
  void OnMarkRepair(std::string_view /*markName*/) override {}
  void OnMarkChangePattern(std::string_view /*markName*/) override {}
  void OnTreeLevelUp() override {}
  void OnExpChange(std::string_view /*scenename*/, ResChangeLocation /*place*/, OperatorType /*type*/, std::uint32_t /*count*/) override {}
  void OnSignIn(int /*type*/, int /*ad*/) override {}
  void OnPlayerRename(std::string_view /*oldName*/, std::string_view /*newName*/) override {}
  void OnGetAchievementAward(int /*achId*/, int /*achPoint*/) override {}
  void OnAvatarDress(std::uint32_t /*itemId*/, std::uint32_t /*oldItem*/) override {}
  void OnSpecifyCheckName(std::string_view /*checkname*/) override {}
  void OnSpecifyCheckNameSave(std::string_view /*checkname*/) override {}
  void OnSpecifyCheckNameSet(std::string_view /*checkname*/, int /*count*/) override {}
  void OnSpecifyCheckName(std::string_view /*checkname*/, int /*count*/) override {}
};

}  // namespace vh
