#pragma once
// The game event hub: every IFollow call is handed on, at once and in registration order, to
// each registered follower. A follower that throws stops the walk and the exception reaches the
// raiser. Each raise walks the list as it stood when the raise began, so registering or
// unregistering from inside a follower takes effect from the next raise.
//
// Ownership: a plain follower is registered as a shared_ptr and the hub keeps a share until it
// is unregistered; an engine object (a component implementing IFollow) is registered by pointer
// and held weakly, so a destroyed one is skipped and never called.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/IFollow.h"
#include "core/base/Singleton.h"
#include "platform/object/Ref.h"

namespace vh {

class GameFollow final : public Singleton<GameFollow>, public IFollow {
 public:
  static constexpr const char* UserData_ScenePlayTime = "UserData_ScenePlayTime";

  GameFollow();
  ~GameFollow() override;

  // Values raisers leave for followers (a JSON object).
  nlohmann::ordered_json& UserData() { return *mUserData; }

  // Appends the follower; one registered twice is told twice.
  void RegisterFollow(std::shared_ptr<IFollow> follower);
  // An engine object implementing IFollow; anything else is refused with an error line.
  void RegisterFollow(IFollow* follower);
  // Removes the first occurrence; an absent follower is ignored.
  void UnregisterFollow(const IFollow* follower);

  void OnGameStart() override;
  void OnOpeningWindow() override;
  void OnSceneEnter(const SceneInfo* info) override;
  void OnSceneLeave(const SceneInfo* info) override;
  void OnUseHint(const SceneInfo* info) override;
  void OnOpenShop() override;
  void OnBuyStaminaByGold() override;
  void OnSceneMissionCompleted(const SceneInfo* info) override;
  void OnSceneAllCompleted(const SceneInfo* info) override;
  void OnGetAdTicket() override;
  void OnWxShare(SocialShareType type) override;
  void OnUseAdTicket(int count) override;
  void OnWatchAd(FollowWatchAdType type, const SceneInfo* info) override;
  void OnGoldChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) override;
  void OnActorFindout(const SceneInfo* info, std::string_view actorName) override;
  void OnSwitchSceneTime() override;
  void OnEnterSceneSelector() override;
  void OnBuyHintByGold() override;
  void OnMoonLevelUp(const SceneInfo* info, int level) override;
  void OnAdNoReady(int type) override;
  void OnFindGhost(std::string_view ghostId) override;
  void OnWxLogin() override;
  void OnLevelUp(std::uint32_t level) override;
  void OnHomeBolckUnlock(HomeBlock* home) override;
  void OnPaymentStart(std::string_view prodId) override;
  void OnPaymentSuccess(std::string_view prodId) override;
  void OnMarkRepair(std::string_view markName) override;
  void OnMarkChangePattern(std::string_view markName) override;
  void OnTreeLevelUp() override;
  void OnExpChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) override;
  void OnSignIn(int type, int ad) override;
  void OnPlayerRename(std::string_view oldName, std::string_view newName) override;
  void OnGetAchievementAward(int achId, int achPoint) override;
  void OnAvatarDress(std::uint32_t itemId, std::uint32_t oldItem) override;
  void OnSpecifyCheckName(std::string_view checkname) override;
  void OnSpecifyCheckNameSave(std::string_view checkname) override;
  void OnSpecifyCheckNameSet(std::string_view checkname, int count) override;
  void OnSpecifyCheckName(std::string_view checkname, int count) override;

 private:
  struct Entry {
    std::shared_ptr<IFollow> owned;
    engine::Ref<IFollow> watched;
    const IFollow* identity = nullptr;
    IFollow* get() const { return owned ? owned.get() : watched.get(); }
  };
  using List = std::vector<Entry>;

  template <class Call>
  void Raise(const Call& call) const {
    std::shared_ptr<const List> snapshot = mFollowList;
    for (const Entry& entry : *snapshot)
      if (IFollow* follower = entry.get()) call(*follower);
  }
  void Append(Entry entry);

  std::unique_ptr<nlohmann::ordered_json> mUserData;
  // Replaced whole on every change; a raise keeps the list it started with.
  std::shared_ptr<const List> mFollowList;
};

}  // namespace vh
