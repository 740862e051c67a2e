#pragma once
// What the round logics of the runs on the runs' timer share: the scene events they follow,
// the round banner before the clock starts, the timer window and its pause, the pause menu
// that leaves the clock running, the frequent-click guard, the paid prop through the timer's
// hint button, and the windows closed at the release.
#include <any>
#include <memory>

#include "modes/runs/RunClickGuard.h"
#include "modes/windows/GamePlayWindow.h"
#include "modes/windows/TimerWindow.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "scene/loading/IModeLogic.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class RunTimerLogic : public SceneLogicBase, public IModeLogic {
 public:
  static constexpr const char* kSetupMenuWindowMini = "SetupMenuWindowMini";

  float ShowTime = 3.0f;
  float StartTime = 4.0f;
  float MissionCompleteDelayTime = 0.5f;

  void Pause();
  void Resume();
  TimerWindow* GetTimerWindow() const { return mTimerWindow.get(); }
  GamePlayWindow* GetGamePlayWindow() const { return mGamePlayWindow.get(); }
  engine::GameObject* SetupWindow() const { return mSetupWindow.get(); }

 protected:
  void OnInitial() override;
  void OnRelease() override;
  // The runs take hints from their timer only.
  void OnHintFindoutInitial(const std::any& button) override;
  void OnPostBeginInterlude(const std::any& data) override;

  virtual void OnSceneInitial(const std::any&) {}
  // The banner of the round, then the timer shown, a real second later running.
  virtual engine::Task ShowTimeWindow(float showTime, float startTime);
  virtual void OnTVButtonClick(const std::any& data);
  virtual void OnSceneClick(const std::any& data);
  virtual void OnHint() = 0;
  // The hint payment reported; hint is true when it paid.
  virtual void OnPropPaid(bool adWhenEnd, bool hint) = 0;
  // The number the banner shows and whether it waits for a tap (then cleared).
  virtual int RoundNumber() const = 0;
  virtual bool TakeWaitForTap() { return false; }
  // The pause menu's exit.
  virtual void LeaveRun();

  // Opens the timer window of this round.
  TimerWindow* OpenTimerWindow();
  // Message 1047 when neither a stored hint nor an advert can pay; else the payment.
  void PayProp();
  void CloseSetupWindow();

  engine::Ref<TimerWindow> mTimerWindow;
  engine::Ref<GamePlayWindow> mGamePlayWindow;
  bool mAdWhenEnd = false;
  bool mDisableButton = false;
  RunClickGuard mClickGuard;
  engine::Ref<engine::GameObject> mSetupWindow;
};

}  // namespace vh
