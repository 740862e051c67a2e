#pragma once
// What the round logics of the runs on the runs' timer share: the round banner before the clock
// starts, the timer window, the pause menu that leaves the clock running, and the paid prop
// through the timer's hint button.
#include <any>
#include <memory>

#include "modes/windows/ClockLogicBase.h"
#include "modes/windows/TimerWindow.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "scene/loading/IModeLogic.h"

namespace vh {

class RunTimerLogic : public ClockLogicBase, public IModeLogic {
 public:
  TimerWindow* GetTimerWindow() const { return mTimerWindow.get(); }
  engine::GameObject* SetupWindow() const { return mSetupWindow.get(); }

 protected:
  ClockWindowBase* Clock() const override { return mTimerWindow.get(); }
  // The banner of the round, then the timer shown, a real second later running.
  engine::Task ShowTimeWindow(float showTime, float startTime) override;
  void OnTVButtonClick(const std::any& data) override;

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
  engine::Ref<engine::GameObject> mSetupWindow;
};

}  // namespace vh
