/*
 * Runs the countdown of a repair and reports its end once, with a flag telling whether it was
 * bought. OnCreated counts the window and ticks at once, Update ticks again after each second of
 * game time, and Finish is reached either from Tick or from the buy window's answer. The time left
 * is worked out anew from the wall clock on each tick, so late or skipped frames add no drift.
 */
#include "home/scene/HomeMarkTimerWindow.h"

#include <cstdio>

#include "core/config/GameSetting.h"
#include "core/time/DateTimeUtil.h"
#include "home/scene/HomeRepairBuyCDWindow.h"
#include "platform/loop/Time.h"
#include "platform/object/World.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {
namespace {

// Shared by all countdown windows: OnCreated adds one and OnDestroy takes it back.
int& OpenCount() {
  static int count = 0;
  return count;
}

std::uint32_t Now32() { return static_cast<std::uint32_t>(DateTimeUtil::GetTimeStamp()); }

}  // namespace

int HomeMarkTimerWindow::HomeMarkTimerCount() { return OpenCount(); }

bool HomeMarkTimerWindow::HasHomeMarkTimer() {
  const GameSetting* settings = GameSetting::GetSingleton();
  // Without settings no new repair may start. With a limit of 2, one open countdown allows another
  // and two do not.
  return settings && OpenCount() < settings->HomeMarkTimerCount();
}

std::string HomeMarkTimerWindow::FormatLeft(std::uint32_t seconds) {
  char text[24];
  // 3725 seconds give "62:05". The largest 32-bit value needs 11 characters, so the buffer cannot
  // overflow.
  std::snprintf(text, sizeof text, "%02u:%02u", seconds / 60, seconds % 60);
  return text;
}

HomeMarkTimerWindow* HomeMarkTimerWindow::Show(HomeMark* mark, std::uint32_t start, std::uint32_t seconds,
                                               engine::GameObject* followTarget, ActionBool finish) {
  engine::GameObject* object = OpenOnBottomStack(
      kWindowName, {engine::Ref<HomeMark>(mark), start, seconds, engine::Ref<engine::GameObject>(followTarget), std::move(finish)});
  return object ? object->GetComponent<HomeMarkTimerWindow>() : nullptr;
}

bool HomeMarkTimerWindow::OnCreated(const WindowParams& param) {
  ++OpenCount();
  mCounted = true;
  const auto* mark = ParamAt<engine::Ref<HomeMark>>(param, 0);
  mMark = mark ? *mark : engine::Ref<HomeMark>();
  const auto* start = ParamAt<std::uint32_t>(param, 1);
  const auto* seconds = ParamAt<std::uint32_t>(param, 2);
  const auto* target = ParamAt<engine::Ref<engine::GameObject>>(param, 3);
  mStart = start ? *start : 0;
  mSeconds = seconds ? *seconds : 0;
  mFinish = ParamCallbackAt<ActionBool>(param, 4);
  SetFollowTarget(target ? target->get() : nullptr);
  if (engine::GameObject* button = Button.get()) {
    engine::Ref<HomeMarkTimerWindow> self(this);
    DynamicEventGameObject::Get(button)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnButtonClick();
    });
  }
  // Shows the time without waiting a second. If the repair time is already over, the finish
  // callback runs here, before OnCreated returns.
  Tick();
  return true;
}

void HomeMarkTimerWindow::Update() {
  HomeFollowWindow::Update();
  if (!mFinished && engine::Time::time() - mLastUpdate >= 1.0) Tick();
}

std::uint32_t HomeMarkTimerWindow::Elapsed() const {
  const std::uint32_t now = Now32();
  // A start ahead of the clock must give 0, because the unsigned subtraction would wrap to a huge
  // value and end the repair at once.
  return now < mStart ? 0 : now - mStart;
}

void HomeMarkTimerWindow::Tick() {
  mLastUpdate = engine::Time::time();
  const std::uint32_t elapsed = Elapsed();
  // With start 1000 and 90 seconds, a clock of 1030 shows "01:00" and a clock of 1090 finishes.
  if (elapsed >= mSeconds) {
    Finish(false);
    return;
  }
  if (engine::Text* text = TimeText.get()) text->SetText(FormatLeft(mSeconds - elapsed));
}

void HomeMarkTimerWindow::Finish(bool bought) {
  if (mFinished) return;
  // Set before the callback, so a second call from the tick or the buy window cannot report the
  // end again.
  mFinished = true;
  if (mFinish) mFinish(bought);
  engine::Destroy(gameObject());
}

void HomeMarkTimerWindow::OnButtonClick() {
  // One buy window at a time; further taps are ignored while it is open.
  if (mFinished || mBuyWindow) return;
  const int remaining = static_cast<int>(mSeconds - Elapsed());
  engine::Ref<HomeMarkTimerWindow> self(this);
  mBuyWindow = HomeRepairBuyCDWindow::Show(mMark.get(), remaining, gameObject(), [self](bool yes) {
    if (HomeMarkTimerWindow* timer = self.get(); timer && yes) timer->Finish(true);
  });
}

void HomeMarkTimerWindow::OnDestroy() {
  // Only a window that was counted gives its place back, and only once.
  if (mCounted) --OpenCount();
  mCounted = false;
  HomeFollowWindow::OnDestroy();
}

}  // namespace vh
