/*
 * Groups found key actors by name and feeds full groups to the mission count. The scene-start
 * handler files the key actors in mSceneItemMap by name, and a find counts only while its name is
 * still there. A find joins the pending group or clears it; once the group is full, its members
 * leave the map and go one at a time through CheckMission, which marks them found and starts their
 * effect. The pending group is held in mFindTargetNum, mSameMarkMap and mFindItemMap, which must
 * be filled and cleared together.
 */
#pragma once
// The emoji rules over any timed base: matching key actors are found one group of GroupNum
// after another (names match when one holds the other, as an actor and its copy do); a
// mismatch or a tap on a decoy breaks the pending group; the mission counts found / 2. Each
// member's find is counted and shown once, and the mission and all-found steps run once per
// play.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ISceneUI.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/effects/EffectManager.h"
#include "scene/root/Scene.h"

namespace vh {

inline constexpr const char* kFingerEffect = "NewbieFiger";
inline constexpr const char* kGroupMarkEffect = "FoundMark";
inline constexpr const char* kFingerMissing = "Finger resources losted!!!";

// Two object names match when either holds the other ("Name" and its copy "Name(Clone)").
bool EmojiNamesMatch(const std::string& a, const std::string& b);

template <class Base>
class TimeEmojiRules : public Base {
 public:
  // At 1 or less a find completes its group alone, since the first find already raises the count
  // to 1; at 2 the first find waits for a matching partner.
  int GroupNum = 1;
  float MarkScale = 1.0f;
  float FingerScale = 1.0f;

  int PendingCount() const { return mFindTargetNum; }

 protected:
  using ActorClickType = typename Base::ActorClickType;
  using Handler = EventCallback::OnEventResponseHandler;

  void OnInitial() override {
    Base::OnInitial();
    if (Scene* scene = this->SceneRoot())
      scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_SceneStart, Handler::Bind(this, &TimeEmojiRules::OnEmojiSceneStart));
  }

  void OnActorBeFound(const std::any& data) override {
    Actor* const* found = std::any_cast<Actor*>(&data);
    Actor* actor = found ? *found : nullptr;
    Scene* scene = this->SceneRoot();
    if (!actor || !scene) return;
    const std::string name = actor->ActorName();
    // A second tap on a pending member must not count twice, and members of finished groups were
    // erased from mSceneItemMap, so both are ignored here without touching the pending group.
    if (mSameMarkMap.contains(name) || !this->mSceneItemMap.contains(name)) return;
    // The newcomer must match each pending member, not just the last one. A mismatch drops the
    // whole group and the newcomer too, so it has to be found again to start a group; a pending
    // object that no longer exists counts as a mismatch.
    for (const auto& [pendingName, object] : mFindItemMap)
      if (!object || !EmojiNamesMatch(actor->gameObject()->name(), object->name())) {
        ResetPending();
        return;
      }
    engine::Transform* parent = scene->SelectedActorsNode ? scene->SelectedActorsNode->transform() : nullptr;
    engine::GameObject* finger = EffectManager::Show(kFingerEffect, actor->transform()->position(), FingerScale, parent);
    // Nothing has been stored yet at this point, so a missing finger leaves the pending group as
    // it was and the actor can be found again.
    if (!finger) {
      engine::Debug::LogError(kFingerMissing);
      return;
    }
    ++mFindTargetNum;
    mSameMarkMap.emplace(name, engine::Ref<engine::GameObject>(finger));
    mFindItemMap.emplace_back(name, this->mSceneItemMap[name]);
    if (mFindTargetNum < GroupNum) return;
    mFindTargetNum = 0;
    // The finger marks give way to one group mark per member. Erasing the name here is what stops
    // a finished member from being found again.
    for (auto& [pendingName, mark] : mSameMarkMap) {
      if (mark) engine::Destroy(mark.get());
      engine::GameObject* object = this->mSceneItemMap[pendingName].get();
      if (object) EffectManager::Show(kGroupMarkEffect, object->transform()->position(), MarkScale, parent);
      this->mSceneItemMap.erase(pendingName);
    }
    mSameMarkMap.clear();
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> group;
    // The members move to a local list, so the pending state is already empty while CheckMission
    // runs the mission steps and the effects.
    group.swap(mFindItemMap);
    for (const auto& [memberName, object] : group)
      if (Actor* member = object ? object->template GetComponent<Actor>() : nullptr) CheckMission(member);
    // The find sound and the icon of this find; every member was counted and shown above.
    scene->PlayFindOut();
    if (ISceneUI* ui = scene->SceneUI()) {
      const GameSetting* setting = GameSetting::GetSingleton();
      ui->SetItemState(actor, ActorIconState::Found, setting ? setting->ShowIconTextTime() : 0.0f);
    }
  }

  void CheckMission(Actor* actor) override {
    this->RemoveHintMarkerOf(actor);
    ActorClickType type = ActorClickType::None;
    Scene* scene = this->SceneRoot();
    vh::SceneData* data = scene ? scene->SceneData() : nullptr;
    const SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
    if (data && info) {
      KeyData& key = data->GetKey(actor->ActorName());
      // Only the first find of a key moves the counters, but the effect below plays either way,
      // with type None when no target was reached.
      if (!key.beFound) {
        key.SetBeFound(true);
        if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnActorFindout(info, actor->ActorName());
        ++this->mFoundLast;
        // Integer division drops the odd half of a pair: with a mission of 3, five found keys give
        // 2, and the sixth gives 3 and completes it. A seventh gives 3 again, which is why
        // mMissionDone is needed. If the mission and the total are the same number, the find that
        // reaches it takes the mission branch.
        const int pairs = data->GetFoundKeyCount() / 2;
        if (pairs == info->GetMission(data) && !mMissionDone) {
          mMissionDone = true;
          this->OnPreMissionCompleted(pairs, actor);
          type = ActorClickType::MissionCompleted;
        } else if (pairs == info->GetTotalStar(*data) && !mAllDone) {
          mAllDone = true;
          this->OnPreAllCompleted(pairs, actor);
          type = ActorClickType::All;
        }
      }
    }
    this->ShowFoundKeyEffect(actor, type, {});
  }

  void OnSceneClick(const std::any& data) override {
    Actor* const* clicked = std::any_cast<Actor*>(&data);
    // A tap that carries no actor keeps the pending group; a tap on an actor missing from the map,
    // such as a member of a finished group, drops it.
    if (clicked && *clicked && !this->mSceneItemMap.contains((*clicked)->ActorName())) ResetPending();
    this->GuardClick();
  }

 private:
  void OnEmojiSceneStart(const std::any&) {
    Scene* scene = this->SceneRoot();
    if (!scene) return;
    // Names are the keys, so of two key actors with the same name only the first is filed.
    for (const engine::Ref<Actor>& actor : scene->KeyActorList())
      if (actor) this->mSceneItemMap.emplace(actor->ActorName(), engine::Ref<engine::GameObject>(actor->gameObject()));
  }

  void ResetPending() {
    mFindTargetNum = 0;
    for (auto& [name, mark] : mSameMarkMap)
      if (mark) engine::Destroy(mark.get());
    mSameMarkMap.clear();
    mFindItemMap.clear();
  }

  int mFindTargetNum = 0;
  std::map<std::string, engine::Ref<engine::GameObject>> mSameMarkMap;
  // In the order the finds came.
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> mFindItemMap;
  // Latches for the two one-time steps; nothing in this class sets them back.
  bool mMissionDone = false;
  bool mAllDone = false;
};

}  // namespace vh
