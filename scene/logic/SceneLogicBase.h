#pragma once
// The scene-logic base: turns a found key actor into the bookkeeping of a visit (found flag,
// finds of the run, moon report, mission and all-found steps) and plays the found effect. The
// play modes change these steps only through the virtual slots.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/startup/GamePropRecords.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "scene/logic/SceneCondition.h"
#include "scene/services/SaveHold.h"

namespace vh {

class Actor;

class SceneLogicBase : public SceneCondition {
 public:
  static constexpr const char* kEffectStillRunning = "actor的found cd时间和FoundKeyEffect动画时间没有对上。";
  static constexpr const char* kSceneTimeLog = "SceneTime: ";
  static constexpr const char* kCircle2AwardSheet = "Circle2Award";
  static constexpr const char* kCircle2AwardWindow = "Circle2AwardWindow";
  static constexpr const char* kGoldAwardWindow = "GoldAwardWindow";
  static constexpr int kNoAdvertTextId = 1047;
  static constexpr int kDoubleGoldTextId = 1023;
  static constexpr float kGoldWindowSeconds = 2.0f;

  // What a find completed.
  enum class ActorClickType { None = 0, MissionCompleted = 1, All = 2 };
  using GamePropType = vh::GamePropType;
  using GamePropSprite = vh::GamePropSprite;
  using GamePropText = vh::GamePropText;
  using Action = std::function<void()>;
  // How a hint was paid; NotGiven when the advert ended without its reward.
  enum class HintPayment { Stored, Advert, NotGiven };
  using HintPaid = std::function<void(HintPayment)>;

  // A found actor is shown in front of the others during its found effect.
  bool isConsiderOrder = true;

  std::int64_t GameStartTime() const { return mGameStartTime; }
  void GameStartTime(std::int64_t value) { mGameStartTime = value; }
  int HintCount() const { return mHintCount; }
  void HintCount(int value) { mHintCount = value; }
  int FoundLast() const { return mFoundLast; }

  void TouchSceneMission(Actor* actor, ActorClickType type);
  // The 1-based position of star among the row's moon thresholds; -1 when it is none of them.
  int GetMoonLevel(int star) const;
  // A stored hint, else a rewarded advert; given runs when paid. False when neither is possible.
  bool PlayAdWithHint(int type, Action given);
  // The same payment, telling how it went: Stored or Advert once paid, NotGiven once when the
  // advert closed or was abandoned before its reward.
  bool PayHint(HintPaid paid);
  bool CanGiveAward() const;
  void ShowCircle2AwardWindow(int seconds, float factor);

 protected:
  void OnInitial() override;
  void OnRelease() override;
  virtual void OnHintFindoutInitial(const std::any& button);
  virtual void OnActorBeFound(const std::any& actor);
  virtual void CheckMission(Actor* actor);
  virtual void ShowFoundKeyEffect(Actor* actor, ActorClickType type, Action finishFunc);
  virtual void OnPreMissionCompleted(int count, Actor* actor);
  virtual void OnPostMissionCompleted();
  virtual void OnPreAllCompleted(int count, Actor* actor);
  virtual void OnPostAllCompleted();
  virtual void OnPostEndInterlude(const std::any& data);
  virtual void OnPostBeginInterlude(const std::any& data);
  virtual Actor* GetNoFoundActor();
  // The pre-step of a first-time find by the count of finds: the mission's step when it equals
  // the mission, else the all-found step when it equals the total; what the find completed.
  ActorClickType CompleteByCount(int count, Actor* actor);
  // The completing record change holds the player's saves until the award is booked, so a
  // game killed in between boots before the completion, never completed without the award.
  void HoldSavesUntilAwarded();
  // Once the award is booked, or the visit ends with none due; the logic's going (a scene left
  // any way) lets go as well.
  void ReleaseSaveHold() { mAwardHold.Release(); }

  int mFoundLast = 0;
  std::vector<std::int64_t> mClickRecordList;
  std::map<std::string, engine::Ref<engine::GameObject>> mSceneItemMap;

 private:
  void OnSceneInitial(const std::any& data);
  // After the found effect (or at once without one).
  void EndFoundKeyEffect(engine::GameObject* effect, Actor* actor, int siblingIndex, ActorClickType type,
                         const Action& finishFunc);
  void OnCircle2Advert(int gold);
  engine::Task WaitGoldAwardWindow(float seconds, int textId, int gold);

  std::int64_t mGameStartTime = 0;
  int mHintCount = 0;
  SaveHold mAwardHold;
};

}  // namespace vh
