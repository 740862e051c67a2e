#include "modes/windows/TimeoutWindow.h"

#include <string>

#include "modes/windows/ModeWindowOpener.h"
#include "platform/loop/Time.h"
#include "platform/loop/WaitObject.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

namespace {

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

bool TimeoutWindow::OnCreated(const WindowParams& param) {
  const int* seconds = ParamAt<int>(param, 0);
  if (!seconds) return false;
  mFinishedFunc = ParamCallbackAt<Action>(param, 1);
  mUrgentAdFunc = ParamCallbackAt<Action>(param, 2);
  mHintFunc = ParamCallbackAt<Action>(param, 3);
  mTipType = ParamEnumAt<InterludeTipType>(param, 4).value_or(InterludeTipType::Half);
  const int* urgentTime = ParamAt<int>(param, 5);
  mUrgentTime = urgentTime ? *urgentTime : 0;
  const bool* enableUrgent = ParamAt<bool>(param, 6);
  mEnableUrgent = enableUrgent && *enableUrgent;

  if (DecreaseImage) DecreaseImage->SetActive(mTipType == InterludeTipType::Half);
  if (HintImage) HintImage->SetActive(mTipType == InterludeTipType::Hint);
  mTotalTime = static_cast<float>(*seconds);
  mShowTime = mTotalTime;
  if (*seconds > 0) {
    mPause = true;
    SetTimeText();
    mCounting = engine::StartCoroutine(this, Counting());
    if (AdButton) {
      AdButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimeoutWindow::OnAdClick));
      AdButton->gameObject()->SetActive(false);
    }
    if (AdTimeText) AdTimeText->SetText("+" + std::to_string(mUrgentTime) + "s");
  }
  if (HintButton) HintButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimeoutWindow::OnHintClick));
  mDisableHintButton = false;
  StopBlinkForInfiniteTicket(AdIconB ? AdIconB->gameObject() : nullptr);
  return true;
}

engine::Task TimeoutWindow::Counting() {
  co_await engine::NextFrame{};
  for (;;) {
    if (mSkipNextFrame) {
      co_await engine::NextFrame{};
      mSkipNextFrame = false;
    }
    if (!mPause) {
      const float dt = engine::Time::deltaTime();
      mTime += dt;
      mShowTime = mTotalTime - mTime;
      mAllLifeTime += dt;
      SetTimeText();
      if (mShowTime <= 0.0f) {
        mPause = true;
        SetActive(TextEffect.get(), false);
        mFinishedFunc();
        co_return;
      }
    }
    co_await engine::NextFrame{};
  }
}

void TimeoutWindow::SetTimeText() {
  const float left = mShowTime > 0.0f ? mShowTime : 0.0f;
  const int shown = static_cast<int>(left);
  // The texts change once a second; an unchanged text is not written again (no layout pass).
  const bool changed = shown != mShownSeconds;
  mShownSeconds = shown;
  const std::string text = std::to_string(shown);
  if (TimeText && changed) TimeText->SetText(text);
  if (!mEnableUrgent || left > Urgent) return;
  if (TextEffect && (changed || !mUrgent)) {
    TextEffect->gameObject()->SetActive(true);
    TextEffect->SetText(text);
  }
  mUrgent = true;
  if (mUrgentClipId == 0 && SoundHelper && UrgentClip)
    if (auto clip = AudioClipFromAsset(*UrgentClip.asset)) mUrgentClipId = SoundHelper->PlayLoop(clip);
  SetActive(AdButton.get(), true);
}

void TimeoutWindow::StopUrgent() {
  if (mUrgentClipId != 0 && SoundHelper) SoundHelper->StopLoop(mUrgentClipId);
  mUrgentClipId = 0;
  mUrgent = false;
  SetActive(TextEffect.get(), false);
  SetActive(AdButton.get(), false);
}

void TimeoutWindow::Pause(bool value) {
  mPause = value;
  if (!value) mSkipNextFrame = true;
}

void TimeoutWindow::Show() {
  if (!TweenAlpha) return;
  TweenAlpha->ResetToBeginning();
  TweenAlpha->PlayForward();
}

void TimeoutWindow::AddTimer(int seconds) {
  mTotalTime = mShowTime + static_cast<float>(seconds);
  mShowTime = mTotalTime;
  mTime = 0.0f;
  Pause(false);
  SetTimeText();
  StopUrgent();
}

void TimeoutWindow::ReStartTimer(int seconds) {
  mTime = 0.0f;
  Pause(false);
  ++mUsedUrgent;
  mTotalTime = static_cast<float>(seconds);
  mShowTime = mTotalTime;
  engine::StopCoroutine(mCounting);
  mCounting = engine::StartCoroutine(this, Counting());
}

bool TimeoutWindow::ShowHintButton() const { return HintButton && HintButton->gameObject()->activeSelf(); }

void TimeoutWindow::ShowHintButton(bool value) { SetActive(HintButton.get(), value); }

void TimeoutWindow::OnAdClick(engine::PointerEventData&) {
  if (!mUrgentAdFunc) return;
  ++mUsedUrgent;
  mUrgentAdFunc();
}

void TimeoutWindow::OnHintClick(engine::PointerEventData&) {
  if (mDisableHintButton || !mHintFunc) return;
  ++mUsedHint;
  mHintFunc();
}

}  // namespace vh
