#include "modes/windows/TimerWindow.h"

#include <cstdio>
#include <string>

#include "core/startup/GameProcedure.h"
#include "core/startup/GlobalObjects.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/loop/Time.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/ui/SpriteFromAsset.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

namespace {

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

std::shared_ptr<engine::SpriteAsset> PropSprite(GamePropType prop) {
  GlobalObjects* global = GlobalObjects::GetSingleton();
  auto* procedure = global ? dynamic_cast<GameProcedure*>(global->GameProcedure.get()) : nullptr;
  GlobalResHelper* helper = procedure ? procedure->GlobalUIResHelper() : nullptr;
  return helper ? helper->PropSprite.Get(prop) : nullptr;
}

}  // namespace

bool TimerWindow::OnCreated(const WindowParams&) {
  mPause = true;
  if (RootNode) RootNode->SetAlpha(0.0f);
  SetTimeText();
  engine::StartCoroutine(this, Counting());
  if (HintButton) HintButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimerWindow::OnHintClick));
  return true;
}

void TimerWindow::Initial(TimerType type, float beginTime, bool realDeltaTime, GamePropType prop, Action hintFunc,
                          Action finishedFunc) {
  mType = type;
  mTotalTime = beginTime;
  mShowTime = beginTime;
  mRealDeltaTime = realDeltaTime;
  if (GamePropImage)
    if (auto sprite = PropSprite(prop)) GamePropImage->SetSprite(engine::MakeSprite(*sprite, ""));
  mHintFunc = std::move(hintFunc);
  mFinishedFunc = std::move(finishedFunc);
  mEnableUrgent = type == TimerType::Decrease;
  SetActive(TimeText.get(), type == TimerType::Decrease);
  SetActive(AccumText1.get(), type == TimerType::Accumulate);
  SetActive(AccumText2.get(), type == TimerType::Accumulate);
  SetTimeText();
}

void TimerWindow::Initial(TimerType type, float beginTime, bool realDeltaTime, int addTime, GamePropType prop,
                          Action hintFunc, Action finishedFunc, Action addTimeFunc) {
  Initial(type, beginTime, realDeltaTime, prop, std::move(hintFunc), std::move(finishedFunc));
  mAddTimeFunc = std::move(addTimeFunc);
  if (TimerWindow_AddTimeButton* button = AddTimeButton.get()) {
    button->Initial(std::to_string(addTime));
    DynamicEventGameObject::Get(button->gameObject())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimerWindow::OnAddTimeClick));
  }
}

engine::Task TimerWindow::Counting() {
  co_await engine::NextFrame{};
  for (;;) {
    if (mSkipNextFrame) {
      co_await engine::NextFrame{};
      mSkipNextFrame = false;
    }
    if (!mPause) {
      const float dt = mRealDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
      mTime += dt;
      mAllLifeTime += dt;
      if (mType == TimerType::Decrease) {
        mShowTime = mTotalTime - mTime;
        SetTimeText();
        if (mShowTime <= 0.0f) {
          mPause = true;
          SetActive(TextEffect.get(), false);
          mFinishedFunc();
          co_return;
        }
      } else {
        mShowTime = mTotalTime + mTime;
        SetTimeText();
      }
    }
    co_await engine::NextFrame{};
  }
}

void TimerWindow::SetTimeText() {
  if (mType == TimerType::Decrease) SetDecreaseText();
  else SetAccumulateText();
}

void TimerWindow::SetDecreaseText() {
  const float left = mShowTime > 0.0f ? mShowTime : 0.0f;
  const std::string text = std::to_string(static_cast<int>(left));
  if (TimeText) TimeText->SetText(text);
  if (!mEnableUrgent || left > Urgent) return;
  mUrgent = true;
  if (TextEffect) {
    TextEffect->gameObject()->SetActive(true);
    TextEffect->SetText(text);
  }
  if (mUrgentClipId == 0 && SoundHelper && UrgentClip)
    if (auto clip = AudioClipFromAsset(*UrgentClip.asset)) mUrgentClipId = SoundHelper->PlayLoop(clip);
  SetActive(AddTimeButton.get(), true);
}

void TimerWindow::SetAccumulateText() {
  const float t = mShowTime > 0.0f ? mShowTime : 0.0f;
  const int whole = static_cast<int>(t);
  const int hundredths = static_cast<int>((t - static_cast<float>(whole)) * 100.0f);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", hundredths);
  if (AccumText1) AccumText1->SetText(std::to_string(whole));
  if (AccumText2) AccumText2->SetText(digits);
}

void TimerWindow::StopUrgent() {
  if (mUrgentClipId != 0 && SoundHelper) SoundHelper->StopLoop(mUrgentClipId);
  mUrgentClipId = 0;
  mUrgent = false;
  SetActive(TextEffect.get(), false);
  SetActive(AddTimeButton.get(), false);
}

void TimerWindow::Pause(bool value) {
  mPause = value;
  if (!value) mSkipNextFrame = true;
}

void TimerWindow::Show() {
  if (!TweenAlpha) return;
  TweenAlpha->ResetToBeginning();
  TweenAlpha->PlayForward();
}

void TimerWindow::AddTimer(int seconds) {
  mTotalTime = mShowTime + static_cast<float>(seconds);
  mShowTime = mTotalTime;
  mTime = 0.0f;
  Pause(false);
  SetTimeText();
  StopUrgent();
}

bool TimerWindow::ShowHintButton() const { return HintButton && HintButton->gameObject()->activeSelf(); }

void TimerWindow::ShowHintButton(bool value) { SetActive(HintButton.get(), value); }

void TimerWindow::OnHintClick(engine::PointerEventData&) {
  if (!mHintFunc) return;
  ++mUsedHintCount;
  mHintFunc();
}

void TimerWindow::OnAddTimeClick(engine::PointerEventData&) {
  ++mUsedUrgentCount;
  mAddTimeFunc();
}

}  // namespace vh
