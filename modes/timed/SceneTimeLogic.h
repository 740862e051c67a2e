#pragma once
// The timed one-scene play: the row's LimitedTime seconds to find the mission. Drives its
// countdown window (start after the begin interlude, paid hint with its marker, urgent advert,
// time-out with a revive), the pause menu, the frequent-click guard and the end sequence (coin
// game, best time, moons from the hint and urgent uses, result window). Base of the timed
// variants and of the runs that carry a clock.
#include <any>
#include <cstdint>
#include <memory>

#include "modes/windows/FailedWindow.h"
#include "modes/windows/GamePlayWindow.h"
#include "modes/windows/TimeLogicAdWhenEndWindow.h"
#include "modes/windows/TimeoutWindow.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/interlude/InterludeKinds.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class SceneTimeLogic : public SceneLogicBase {
 public:
  static constexpr const char* kTypeName = "SceneTimeLogic";
  static constexpr const char* kMoonAwardWindow = "MoonAwardWindow";
  static constexpr const char* kSetupMenuWindowMini = "SetupMenuWindowMini";
  // A scene of this resource name ends without the coin game.
  static constexpr const char* kNoCoinGameResName = "behappy";
  static constexpr int kNothingToHintTextId = 1091;
  static constexpr const char* kResultLog = "Timed scene result: ";
  static constexpr const char* kTimedOutLog = "Timed scene timed out: ";
  static constexpr float kEndWaitSeconds = 2.0f;

  float ShowTime = 3.0f;
  float StartTime = 4.0f;
  int UrgentTime = 60;
  // Read by the survival run only.
  float MissionCompleteDelayTime = 0.5f;

  TimeoutWindow* GetTimeoutWindow() const { return mTimeoutWindow.get(); }
  FailedWindow* GetFailedWindow() const { return mFailedWindow.get(); }
  GamePlayWindow* GetGamePlayWindow() const { return mGamePlayWindow.get(); }
  HintKeyEffect* HintMarker() const { return mHintKeyEffect.get(); }
  engine::GameObject* FrequentlyClickWindow() const { return mFrequentlyClickWindow.get(); }
  bool DisableButton() const { return mDisableButton; }
  std::size_t ClickRecordCount() const { return mClickRecordList.size(); }

  void Pause();
  void Resume();
  // Moons earned: 3 for fewer than 2 hint and urgent uses, 2 for exactly 2, 1 for more.
  virtual int GetMoonLevel();
  using SceneLogicBase::GetMoonLevel;

 protected:
  void OnInitial() override;
  void OnRelease() override;
  void OnHintFindoutInitial(const std::any& button) override;
  void CheckMission(Actor* actor) override;
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  void OnPostBeginInterlude(const std::any& data) override;

  virtual InterludeTipType TipType() const { return InterludeTipType::Hint; }
  virtual void OnSceneInitial(const std::any& data);
  virtual engine::Task ShowTimeWindow(float showTime, float startTime);
  virtual void OnTVButtonClick(const std::any& data);
  virtual void OnPostSetupMenu() { Resume(); }
  virtual void OnPreSetupMenu() { Pause(); }
  virtual void OnSceneClick(const std::any& data);
  virtual engine::Task WaitAdWhenEnd();
  virtual void OnHint();
  virtual void OnTimerUrgentAd();
  virtual void OnCleanUrgent();
  virtual void OnTimerFinished();

  // A hint tap goes on while the buttons are live and an award can be given (else message 1047).
  bool CanTakeHint();
  // The hint payment of the timed modes, the clock paused while it runs.
  void PayTimedHint(TimeLogicAdWhenEndWindow::Finished paid);
  // The player's record of this scene (made when missing), else the scene's own.
  vh::SceneData* PlayerSceneRecord() const;
  // Destroys the hint marker when it marks this actor.
  void RemoveHintMarkerOf(Actor* actor);
  void DestroyHintMarker();
  // The frequent-click guard alone.
  void GuardClick();

  engine::Ref<TimeoutWindow> mTimeoutWindow;
  engine::Ref<FailedWindow> mFailedWindow;
  engine::Ref<GamePlayWindow> mGamePlayWindow;
  engine::Ref<HintKeyEffect> mHintKeyEffect;
  bool mAdWhenEnd = false;
  bool mDisableButton = false;
  engine::Ref<engine::GameObject> mFrequentlyClickWindow;

 private:
  void OnHintPaid(bool adWhenEnd, bool hint);
  void OnHintKeyEffectFinished();
};

}  // namespace vh
