#include "modes/runs/RunTimerLogic.h"

#include "core/events/GlobalEventName.h"
#include "modes/runs/SurvivalRoundWindow.h"
#include "modes/windows/ModeWindowOpener.h"
#include "modes/windows/TimeLogicAdWhenEndWindow.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "scene/root/Scene.h"
#include "ui/windows/MsgBox.h"

namespace vh {

namespace {

using Handler = EventCallback::OnEventResponseHandler;

void DestroyWindow(engine::Component* window) {
  if (window) engine::Destroy(window->gameObject());
}

}  // namespace

void RunTimerLogic::OnInitial() {
  SceneLogicBase::OnInitial();
  Scene* scene = SceneRoot();
  if (!scene) return;
  vh::EventHandler& hub = scene->EventHandler();
  hub.RegisterJsonEvent(GlobalEventName::EventName_SceneInitial, Handler::Bind(this, &RunTimerLogic::OnSceneInitial));
  hub.RegisterJsonEvent(GlobalEventName::EventName_TVButtonClick, Handler::Bind(this, &RunTimerLogic::OnTVButtonClick));
  hub.RegisterJsonEvent(GlobalEventName::EventName_SceneGroundClick, Handler::Bind(this, &RunTimerLogic::OnSceneClick));
  hub.RegisterJsonEvent(GlobalEventName::ActorEventName_ActorClick, Handler::Bind(this, &RunTimerLogic::OnSceneClick));
}

void RunTimerLogic::OnRelease() {
  SceneLogicBase::OnRelease();
  if (mClickGuard.Window()) engine::Destroy(mClickGuard.Window());
  DestroyWindow(mTimerWindow.get());
  DestroyWindow(mGamePlayWindow.get());
}

void RunTimerLogic::OnHintFindoutInitial(const std::any& button) {
  engine::GameObject* const* object = std::any_cast<engine::GameObject*>(&button);
  if (object && *object) (*object)->SetActive(false);
}

void RunTimerLogic::OnPostBeginInterlude(const std::any& data) {
  SceneLogicBase::OnPostBeginInterlude(data);
  engine::StartCoroutine(this, ShowTimeWindow(ShowTime, StartTime));
}

engine::Task RunTimerLogic::ShowTimeWindow(float showTime, float startTime) {
  std::shared_ptr<bool> done = SurvivalRoundWindow::Open(RoundNumber(), showTime, TakeWaitForTap());
  co_await engine::WaitUntil([closed = done.get()] { return *closed; });
  if (mTimerWindow) mTimerWindow->Show();
  co_await engine::WaitForSecondsRealtime(startTime - showTime);
  Resume();
}

void RunTimerLogic::Pause() {
  if (mTimerWindow) mTimerWindow->Pause(true);
}

void RunTimerLogic::Resume() {
  if (mTimerWindow) mTimerWindow->Pause(false);
}

TimerWindow* RunTimerLogic::OpenTimerWindow() {
  engine::GameObject* window = OpenModeWindow(TimerWindow::kWindowName, {});
  mTimerWindow = window ? window->GetComponent<TimerWindow>() : nullptr;
  return mTimerWindow.get();
}

void RunTimerLogic::OnSceneClick(const std::any&) { mClickGuard.Click(); }

void RunTimerLogic::OnTVButtonClick(const std::any&) {
  if (mDisableButton) return;
  // The clock keeps running behind the menu.
  engine::Ref<RunTimerLogic> self(this);
  mSetupWindow = OpenModeWindow(kSetupMenuWindowMini, {ActionBool([self](bool exit) {
                                  if (!self) {
                                    if (exit) LeaveToSceneSelector();
                                    return;
                                  }
                                  self->mSetupWindow = nullptr;
                                  if (exit) self->LeaveRun();
                                })});
}

void RunTimerLogic::LeaveRun() { LeaveToSceneSelector(); }

void RunTimerLogic::CloseSetupWindow() {
  if (mSetupWindow) engine::Destroy(mSetupWindow.get());
  mSetupWindow = nullptr;
}

void RunTimerLogic::PayProp() {
  if (!CanGiveAward()) {
    MsgBox::Show(kNoAdvertTextId);
    return;
  }
  engine::Ref<RunTimerLogic> self(this);
  Scene* scene = SceneRoot();
  TimeLogicAdWhenEndWindow::Show(
      scene ? scene->SceneData() : nullptr, vh::Action([self] {
        if (self) self->Pause();
      }),
      vh::Action([self] {
        if (self) self->Resume();
      }),
      TimeLogicAdWhenEndWindow::Finished([self](bool adWhenEnd, bool hint) {
        if (self) self->OnPropPaid(adWhenEnd, hint);
      }));
}

}  // namespace vh
