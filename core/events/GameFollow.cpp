/*
 * Fans each game event out by wrapping the matching IFollow call in a lambda and giving it to
 * Raise, which walks the follower list. A published list is never modified: registering and
 * unregistering build a new vector and swap the shared pointer, so a walk in progress keeps its
 * own. No lock guards that swap, so calls to the hub belong on one thread.
 */
#include "core/events/GameFollow.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"

namespace vh {

// The list starts as an empty vector, not a null pointer, because Raise, Append and
// UnregisterFollow dereference it without a check.
GameFollow::GameFollow()
    : mUserData(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())),
      mFollowList(std::make_shared<const List>()) {}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
GameFollow::~GameFollow() = default;

// Copies the entries still alive, in order, adds the new one last and publishes the result. With
// three entries of which the second is destroyed, four slots are reserved and three are filled.
void GameFollow::Append(Entry entry) {
  auto next = std::make_shared<List>();
  next->reserve(mFollowList->size() + 1);
  // Destroyed engine followers are dropped while the list is copied anyway.
  std::copy_if(mFollowList->begin(), mFollowList->end(), std::back_inserter(*next),
               [](const Entry& e) { return e.get() != nullptr; });
  next->push_back(std::move(entry));
  // Only the pointer changes; a Raise further up the stack still shares the old vector and
  // finishes on it.
  mFollowList = std::move(next);
}

void GameFollow::RegisterFollow(std::shared_ptr<IFollow> follower) {
  if (!follower) return;
  // Taken before the move: the braces below are evaluated left to right, so follower would already
  // be empty when identity is filled.
  const IFollow* identity = follower.get();
  Append(Entry{std::move(follower), {}, identity});
}

void GameFollow::RegisterFollow(IFollow* follower) {
  if (!follower) return;
  engine::Ref<IFollow> watched(follower);
  // The weak reference is empty for something that is not an engine object. Its destruction could
  // not be noticed, so it is refused instead of being kept as a bare pointer.
  if (!watched) {
    engine::Debug::LogError("GameFollow: a follower that is not an engine object must be registered as a shared_ptr.");
    return;
  }
  // owned stays null, which makes Entry::get() ask the weak reference at each raise.
  Append(Entry{nullptr, std::move(watched), follower});
}

// Compares addresses only and never dereferences them, so an entry is still found after its engine
// object was destroyed. Null matches nothing, because both registrations turn null away.
void GameFollow::UnregisterFollow(const IFollow* follower) {
  auto it = std::find_if(mFollowList->begin(), mFollowList->end(),
                         [follower](const Entry& e) { return e.identity == follower; });
  if (it == mFollowList->end()) return;
  auto next = std::make_shared<List>(*mFollowList);
  // The iterator belongs to the old list, so its offset is applied to the copy: a match at index 2
  // erases index 2 there.
  next->erase(next->begin() + (it - mFollowList->begin()));
  mFollowList = std::move(next);
}

// As with the forwarders below, Raise returns only after the walk has ended, so the lambda may
// capture the arguments by reference.
void GameFollow::OnGameStart() {
  Raise([&](IFollow& f) { f.OnGameStart(); });
}

void GameFollow::OnOpeningWindow() {
  Raise([&](IFollow& f) { f.OnOpeningWindow(); });
}

// The pointer is not checked here; a null from the raiser reaches the followers as null.
void GameFollow::OnSceneEnter(const SceneInfo* info) {
  Raise([&](IFollow& f) { f.OnSceneEnter(info); });
}

void GameFollow::OnSceneLeave(const SceneInfo* info) {
  Raise([&](IFollow& f) { f.OnSceneLeave(info); });
}

void GameFollow::OnUseHint(const SceneInfo* info) {
  Raise([&](IFollow& f) { f.OnUseHint(info); });
}

void GameFollow::OnOpenShop() {
  Raise([&](IFollow& f) { f.OnOpenShop(); });
}

void GameFollow::OnBuyStaminaByGold() {
  Raise([&](IFollow& f) { f.OnBuyStaminaByGold(); });
}

void GameFollow::OnSceneMissionCompleted(const SceneInfo* info) {
  Raise([&](IFollow& f) { f.OnSceneMissionCompleted(info); });
}

void GameFollow::OnSceneAllCompleted(const SceneInfo* info) {
  Raise([&](IFollow& f) { f.OnSceneAllCompleted(info); });
}

void GameFollow::OnGetAdTicket() {
  Raise([&](IFollow& f) { f.OnGetAdTicket(); });
}

void GameFollow::OnWxShare(SocialShareType type) {
  Raise([&](IFollow& f) { f.OnWxShare(type); });
}

void GameFollow::OnUseAdTicket(int count) {
  Raise([&](IFollow& f) { f.OnUseAdTicket(count); });
}

void GameFollow::OnWatchAd(FollowWatchAdType type, const SceneInfo* info) {
  Raise([&](IFollow& f) { f.OnWatchAd(type, info); });
}

void GameFollow::OnGoldChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) {
  Raise([&](IFollow& f) { f.OnGoldChange(scenename, place, type, count); });
}

void GameFollow::OnActorFindout(const SceneInfo* info, std::string_view actorName) {
  Raise([&](IFollow& f) { f.OnActorFindout(info, actorName); });
}

void GameFollow::OnSwitchSceneTime() {
  Raise([&](IFollow& f) { f.OnSwitchSceneTime(); });
}

void GameFollow::OnEnterSceneSelector() {
  Raise([&](IFollow& f) { f.OnEnterSceneSelector(); });
}

void GameFollow::OnBuyHintByGold() {
  Raise([&](IFollow& f) { f.OnBuyHintByGold(); });
}

void GameFollow::OnMoonLevelUp(const SceneInfo* info, int level) {
  Raise([&](IFollow& f) { f.OnMoonLevelUp(info, level); });
}

void GameFollow::OnAdNoReady(int type) {
  Raise([&](IFollow& f) { f.OnAdNoReady(type); });
}

void GameFollow::OnFindGhost(std::string_view ghostId) {
  Raise([&](IFollow& f) { f.OnFindGhost(ghostId); });
}

void GameFollow::OnWxLogin() {
  Raise([&](IFollow& f) { f.OnWxLogin(); });
}

void GameFollow::OnLevelUp(std::uint32_t level) {
  Raise([&](IFollow& f) { f.OnLevelUp(level); });
}

// The pointer is not const, so a change one follower makes to the block is seen by those told
// after it.
void GameFollow::OnHomeBolckUnlock(HomeBlock* home) {
  Raise([&](IFollow& f) { f.OnHomeBolckUnlock(home); });
}

void GameFollow::OnPaymentStart(std::string_view prodId) {
  Raise([&](IFollow& f) { f.OnPaymentStart(prodId); });
}

// The hub keeps no record of started payments; matching this with OnPaymentStart is left to the
// followers.
void GameFollow::OnPaymentSuccess(std::string_view prodId) {
  Raise([&](IFollow& f) { f.OnPaymentSuccess(prodId); });
}

void GameFollow::OnMarkRepair(std::string_view markName) {
  Raise([&](IFollow& f) { f.OnMarkRepair(markName); });
}

void GameFollow::OnMarkChangePattern(std::string_view markName) {
  Raise([&](IFollow& f) { f.OnMarkChangePattern(markName); });
}

void GameFollow::OnTreeLevelUp() {
  Raise([&](IFollow& f) { f.OnTreeLevelUp(); });
}

void GameFollow::OnExpChange(std::string_view scenename, ResChangeLocation place, OperatorType type, std::uint32_t count) {
  Raise([&](IFollow& f) { f.OnExpChange(scenename, place, type, count); });
}

void GameFollow::OnSignIn(int type, int ad) {
  Raise([&](IFollow& f) { f.OnSignIn(type, ad); });
}

void GameFollow::OnPlayerRename(std::string_view oldName, std::string_view newName) {
  Raise([&](IFollow& f) { f.OnPlayerRename(oldName, newName); });
}

void GameFollow::OnGetAchievementAward(int achId, int achPoint) {
  Raise([&](IFollow& f) { f.OnGetAchievementAward(achId, achPoint); });
}

void GameFollow::OnAvatarDress(std::uint32_t itemId, std::uint32_t oldItem) {
  Raise([&](IFollow& f) { f.OnAvatarDress(itemId, oldItem); });
}

void GameFollow::OnSpecifyCheckName(std::string_view checkname) {
  Raise([&](IFollow& f) { f.OnSpecifyCheckName(checkname); });
}

void GameFollow::OnSpecifyCheckNameSave(std::string_view checkname) {
  Raise([&](IFollow& f) { f.OnSpecifyCheckNameSave(checkname); });
}

void GameFollow::OnSpecifyCheckNameSet(std::string_view checkname, int count) {
  Raise([&](IFollow& f) { f.OnSpecifyCheckNameSet(checkname, count); });
}

// Raises only the two-argument form; followers do not get the one-argument call as well.
void GameFollow::OnSpecifyCheckName(std::string_view checkname, int count) {
  Raise([&](IFollow& f) { f.OnSpecifyCheckName(checkname, count); });
}

}  // namespace vh
