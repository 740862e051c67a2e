/*
 * Defines the interface through which game events reach their listeners. GameFollow implements it
 * too, so a raiser calls on the hub the same method the hub then calls on its followers. Every
 * operation is pure virtual; a follower that needs only a few derives from FollowBase, whose
 * bodies are empty. A new operation must also be added to FollowBase and GameFollow, or both
 * become abstract and the hub can no longer be created.
 */
#pragma once
// Listener contract of the game event hub: one operation per game event, in slot order.
#include <cstdint>
#include <string_view>

#include "core/events/FollowWatchAdType.h"
#include "core/events/OperatorType.h"
#include "core/events/ResChangeLocation.h"
#include "core/events/SocialShareType.h"

namespace vh {

// A scene table row and a home area; passed through as they are, for the call only.
class SceneInfo;
class HomeBlock;

class IFollow {
 public:
  // Virtual so that deleting through an IFollow pointer runs the follower's own destructor.
  virtual ~IFollow() = default;

  virtual void OnGameStart() = 0;
  virtual void OnOpeningWindow() = 0;
  virtual void OnSceneEnter(const SceneInfo* info) = 0;
  virtual void OnSceneLeave(const SceneInfo* info) = 0;
  virtual void OnUseHint(const SceneInfo* info) = 0;
  virtual void OnOpenShop() = 0;
  virtual void OnBuyStaminaByGold() = 0;
  virtual void OnSceneMissionCompleted(const SceneInfo* info) = 0;
  virtual void OnSceneAllCompleted(const SceneInfo* info) = 0;
  virtual void OnGetAdTicket() = 0;
  virtual void OnWxShare(SocialShareType type) = 0;
  virtual void OnUseAdTicket(int count) = 0;
  virtual void OnWatchAd(FollowWatchAdType type, const SceneInfo* info) = 0;
  // count is unsigned and cannot show a direction; type does, so a decrease of 50 is Dec with 50.
  virtual void OnGoldChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) = 0;
  // actorName is a view; a follower that keeps the name after the call must copy it.
  virtual void OnActorFindout(const SceneInfo* info, std::string_view actorName) = 0;
  virtual void OnSwitchSceneTime() = 0;
  virtual void OnEnterSceneSelector() = 0;
  virtual void OnBuyHintByGold() = 0;
  virtual void OnMoonLevelUp(const SceneInfo* info, int level) = 0;
  virtual void OnAdNoReady(int type) = 0;
  virtual void OnFindGhost(std::string_view ghostId) = 0;
  virtual void OnWxLogin() = 0;
  virtual void OnLevelUp(std::uint32_t level) = 0;
  virtual void OnHomeBolckUnlock(HomeBlock* home) = 0;
  virtual void OnPaymentStart(std::string_view prodId) = 0;
  virtual void OnPaymentSuccess(std::string_view prodId) = 0;
  virtual void OnMarkRepair(std::string_view markName) = 0;
  virtual void OnMarkChangePattern(std::string_view markName) = 0;
  virtual void OnTreeLevelUp() = 0;
  virtual void OnExpChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) = 0;
  virtual void OnSignIn(int type, int ad) = 0;
  virtual void OnPlayerRename(std::string_view oldName, std::string_view newName) = 0;
  virtual void OnGetAchievementAward(int achId, int achPoint) = 0;
  virtual void OnAvatarDress(std::uint32_t itemId, std::uint32_t oldItem) = 0;
  // Shares its name with the two-argument overload: a class overriding just one hides the other
  // for calls made through that class.
  virtual void OnSpecifyCheckName(std::string_view checkname) = 0;
  virtual void OnSpecifyCheckNameSave(std::string_view checkname) = 0;
  virtual void OnSpecifyCheckNameSet(std::string_view checkname, int count) = 0;
  virtual void OnSpecifyCheckName(std::string_view checkname, int count) = 0;
};

}  // namespace vh
