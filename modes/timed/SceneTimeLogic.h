#pragma once
// The timed one-scene play: the row's LimitedTime seconds to find the mission. Drives its
// countdown window (paid hint with its marker, urgent advert, time-out with a revive), the pause
// menu that stops the clock, and the end sequence (coin game, best time, moons from the hint and
// urgent uses, result window). Base of the timed variants and of the survival rounds.
#include <any>

#include "modes/windows/ClockLogicBase.h"
#include "modes/windows/FailedWindow.h"
#include "modes/windows/ModeWindowOpener.h"
#include "modes/windows/TimeoutWindow.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/interlude/InterludeKinds.h"

namespace vh {

class SceneTimeLogic : public ClockLogicBase {
 public:
  static constexpr const char* kTypeName = "SceneTimeLogic";
  static constexpr const char* kMoonAwardWindow = kMoonAwardWindowName;
  // A scene of this resource name ends without the coin game.
  static constexpr const char* kNoCoinGameResName = "behappy";
  static constexpr int kNothingToHintTextId = 1091;
  static constexpr const char* kResultLog = "Timed scene result: ";
  static constexpr const char* kTimedOutLog = "Timed scene timed out: ";
  static constexpr float kEndWaitSeconds = 2.0f;

  int UrgentTime = 60;

  TimeoutWindow* GetTimeoutWindow() const { return mTimeoutWindow.get(); }
  FailedWindow* GetFailedWindow() const { return mFailedWindow.get(); }
  HintKeyEffect* HintMarker() const { return mHintKeyEffect.get(); }

  // Moons earned: 3 for fewer than 2 hint and urgent uses, 2 for exactly 2, 1 for more.
  virtual int GetMoonLevel();
  using SceneLogicBase::GetMoonLevel;

 protected:
  void OnRelease() override;
  void CheckMission(Actor* actor) override;
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  ClockWindowBase* Clock() const override { return mTimeoutWindow.get(); }
  void OnSceneInitial(const std::any& data) override;
  void OnTVButtonClick(const std::any& data) override;
  void OnCleanUrgent() override;

  virtual InterludeTipType TipType() const { return InterludeTipType::Hint; }
  virtual void OnPostSetupMenu() { Resume(); }
  virtual void OnPreSetupMenu() { Pause(); }
  virtual engine::Task WaitAdWhenEnd();
  virtual void OnHint();
  virtual void OnTimerUrgentAd();
  virtual void OnTimerFinished();

  // A hint tap goes on while the buttons are live and an award can be given (else message 1047).
  bool CanTakeHint();
  // Opens the countdown window of the given name over seconds, the hint button shown when the
  // row has hints.
  void OpenTimeoutWindow(const char* name, int seconds, bool urgentAllowed);
  // The player's record of this scene (made when missing), else the scene's own.
  vh::SceneData* PlayerSceneRecord() const;
  // Destroys the hint marker when it marks this actor.
  void RemoveHintMarkerOf(Actor* actor);
  void DestroyHintMarker();

  engine::Ref<TimeoutWindow> mTimeoutWindow;
  engine::Ref<FailedWindow> mFailedWindow;
  engine::Ref<HintKeyEffect> mHintKeyEffect;

 private:
  void OnHintPaid(bool adWhenEnd, bool hint);
  void OnHintKeyEffectFinished();
};

}  // namespace vh
