#pragma once
// The achievement listener of the game event hub: counts the game's events into the current
// player's achievement data (only counters some template names), checks the templates of each
// trigger, books a reached achievement once with its points and its toast, and hands every
// trigger on to its receivers (the flying comments).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/FollowBase.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "selection/achievement/AchievementTemplate.h"
#include "selection/barrage/IFollowTrigger.h"

namespace engine {
class JsonData;
}

namespace vh {

class AchievementFollow : public FollowBase, public std::enable_shared_from_this<AchievementFollow> {
 public:
  static constexpr const char* ByDayString = "__byDay__";
  static constexpr const char* AchievementPlayRecord = "AchievementPlayRecord";
  static constexpr const char* kShowWindowName = "AchievementShowWindow";
  static constexpr const char* kShowWindowGroup = "achievement";

  ~AchievementFollow() override;
  // The listener initialised last (the one the game procedure made), while it lives; or null.
  static AchievementFollow* Current();

  // Reads sheet Table/Achievement in row order.
  void Initial();
  void AppendFollowTrigger(IFollowTrigger* trigger);

  const std::vector<AchievementTemplate>& AchievementList() const { return mAchievementList; }
  bool HasAchivementInTemplate(std::string_view checkName) const;
  void AchievementAddInt(const std::string& checkName, std::int32_t count);
  void AchievementSetInt(const std::string& checkName, std::int32_t count);
  void AchievementAddIntByDay(const std::string& checkName, std::int32_t count);
  const AchievementTemplate* GetAchievement(std::int32_t id) const;
  std::int32_t GetAchievementState(const AchievementTemplate& achievement) const;
  void SetAchievementState(const AchievementTemplate& achievement);
  void OnTrigger(const std::string& name);
  // Forces an achievement (the infinite advert ticket's purchase).
  void Finish(std::int32_t id);
  void ShowAchievementShowWindow(const AchievementTemplate& achievement);
  void AchievementShowWindowFinished() { mCurrentAchievementShowWindow = nullptr; }
  engine::GameObject* CurrentShowWindow() const { return mCurrentAchievementShowWindow.get(); }

  void OnOpeningWindow() override;
  void OnBuyStaminaByGold() override;
  void OnSceneAllCompleted(const SceneInfo* info) override;
  void OnSceneMissionCompleted(const SceneInfo* info) override;
  void OnUseHint(const SceneInfo* info) override;
  void OnWxShare(SocialShareType type) override;
  void OnUseAdTicket(int count) override;
  void OnActorFindout(const SceneInfo* info, std::string_view actorName) override;
  void OnSwitchSceneTime() override;
  void OnEnterSceneSelector() override;
  void OnWatchAd(FollowWatchAdType type, const SceneInfo* info) override;
  void OnMoonLevelUp(const SceneInfo* info, int level) override;
  void OnFindGhost(std::string_view ghostId) override;
  void OnWxLogin() override;
  void OnSpecifyCheckName(std::string_view checkname) override;
  void OnSpecifyCheckNameSave(std::string_view checkname) override;
  void OnSpecifyCheckNameSet(std::string_view checkname, int count) override;
  void OnSpecifyCheckName(std::string_view checkname, int count) override;

 private:
  // The current player's achievement data, or null.
  static engine::JsonData* Data();
  // The stored counter; none when absent, and none (logged) when it is not a decimal number.
  static std::optional<std::int64_t> ReadCounter(const engine::JsonData& data, const std::string& name, bool& bad);

  std::vector<AchievementTemplate> mAchievementList;
  std::map<std::string, std::vector<std::size_t>, std::less<>> mAchievementMap;
  std::vector<engine::Ref<IFollowTrigger>> mFollowTriggerList;
  engine::Ref<engine::GameObject> mCurrentAchievementShowWindow;
};

}  // namespace vh
