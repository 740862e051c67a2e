#pragma once
// Turns game events into analytics events: a JSON object of properties in the order written,
// "time" (Unix seconds) last, handed to the account bridge. Entering "movie" or "comic" also
// sends an attribution token. A scene name passed as a null view (no scene) is written as JSON
// null; an empty one as "".
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/events/FollowBase.h"

namespace vh {

class BIFollow : public FollowBase {
 public:
  // Fills the properties and answers the event name.
  using Fill = std::function<std::string(nlohmann::ordered_json& properties)>;
  static void TraceEvent(const Fill& fill);
  static void AdjustTraceEvent(const std::string& token);

  void OnGameStart() override {}
  void OnOpeningWindow() override {}
  void OnBuyStaminaByGold() override;
  void OnGetAdTicket() override;
  void OnOpenShop() override;
  void OnBuyHintByGold() override;
  void OnSceneEnter(const SceneInfo* info) override;
  void OnSceneLeave(const SceneInfo* info) override;
  void OnSceneMissionCompleted(const SceneInfo* info) override;
  void OnSceneAllCompleted(const SceneInfo* info) override;
  void OnUseHint(const SceneInfo* info) override;
  void OnWxShare(SocialShareType type) override;
  void OnWatchAd(FollowWatchAdType type, const SceneInfo* info) override;
  void OnGoldChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) override;
  void OnExpChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) override;
  void OnAdNoReady(int type) override;
  void OnLevelUp(std::uint32_t level) override;
  void OnPaymentStart(std::string_view prodId) override;
  void OnPaymentSuccess(std::string_view prodId) override;
  void OnMarkRepair(std::string_view markName) override;
  void OnMarkChangePattern(std::string_view markName) override;
  void OnTreeLevelUp() override;
  void OnSignIn(int type, int ad) override;
  void OnPlayerRename(std::string_view oldName, std::string_view newName) override;
  void OnGetAchievementAward(int achId, int achPoint) override;
  void OnAvatarDress(std::uint32_t itemId, std::uint32_t oldItem) override;
};

}  // namespace vh
