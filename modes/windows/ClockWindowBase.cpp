/*
 * Keeps the time of a clock in one coroutine, Counting, which adds each unpaused frame's delta,
 * works out the time to show and writes it through SetTimeText. Near the end that text step also
 * switches on the urgent effect, its loop sound and its button, which StopUrgent takes back. Pause
 * and AddTimer only change the fields the coroutine reads on its next pass, so they work only
 * while it is running.
 */
#include "modes/windows/ClockWindowBase.h"

#include <string>

#include "core/startup/GameProcedure.h"
#include "core/startup/GlobalObjects.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/loop/Time.h"
#include "platform/loop/WaitObject.h"
#include "platform/ui/SpriteFromAsset.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

namespace {

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

float ClockWindowBase::FrameDelta() const {
  return mRealDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void ClockWindowBase::SetPropSprite(engine::Image* image, GamePropType prop) {
  GlobalObjects* global = GlobalObjects::GetSingleton();
  auto* procedure = global ? dynamic_cast<GameProcedure*>(global->GameProcedure.get()) : nullptr;
  GlobalResHelper* helper = procedure ? procedure->GlobalUIResHelper() : nullptr;
  // Any missing link in this chain ends as a null sprite, and the image then keeps the picture it
  // has.
  std::shared_ptr<engine::SpriteAsset> sprite = helper ? helper->PropSprite.Get(prop) : nullptr;
  if (image && sprite) image->SetSprite(engine::MakeSprite(*sprite, ""));
}

engine::Task ClockWindowBase::Counting() {
  co_await engine::NextFrame{};
  for (;;) {
    // A resume costs one extra frame, so a delta that spans the pause is not charged to the
    // player. The flag is cleared after the wait, so a second resume during it adds no further
    // frame.
    if (mSkipNextFrame) {
      co_await engine::NextFrame{};
      mSkipNextFrame = false;
    }
    if (!mPause) {
      const float dt = FrameDelta();
      mTime += dt;
      mAllLifeTime += dt;
      // With a total of 60 and 12.5 counted, a count down shows 47.5 and a count up 72.5.
      mShowTime = CountsDown() ? mTotalTime - mTime : mTotalTime + mTime;
      SetTimeText();
      if (CountsDown() && mShowTime <= 0.0f) {
        // Paused before the callback, so code it runs sees a stopped clock. The coroutine ends
        // here; counting again needs a new Counting().
        mPause = true;
        SetActive(TextEffect.get(), false);
        mFinishedFunc();
        co_return;
      }
    }
    co_await engine::NextFrame{};
  }
}

void ClockWindowBase::SetWholeSecondsText() {
  const float left = mShowTime > 0.0f ? mShowTime : 0.0f;
  const int shown = static_cast<int>(left);
  // The texts change once a second; an unchanged text is not written again (no layout pass).
  const bool changed = shown != mShownSeconds;
  mShownSeconds = shown;
  const std::string text = std::to_string(shown);
  if (TimeText && changed) TimeText->SetText(text);
  if (!mEnableUrgent || left > Urgent) return;
  // The second test covers entering the urgent state within a second already written, when the
  // effect is still hidden.
  if (TextEffect && (changed || !mUrgent)) {
    TextEffect->gameObject()->SetActive(true);
    TextEffect->SetText(text);
  }
  mUrgent = true;
  // A clip id other than 0 marks a running loop, which keeps later frames from starting another.
  if (mUrgentClipId == 0 && SoundHelper && UrgentClip)
    if (auto clip = AudioClipFromAsset(*UrgentClip.asset)) mUrgentClipId = SoundHelper->PlayLoop(clip);
  SetActive(UrgentButton(), true);
}

void ClockWindowBase::StopUrgent() {
  if (mUrgentClipId != 0 && SoundHelper) SoundHelper->StopLoop(mUrgentClipId);
  mUrgentClipId = 0;
  mUrgent = false;
  SetActive(TextEffect.get(), false);
  SetActive(UrgentButton(), false);
}

void ClockWindowBase::Pause(bool value) {
  mPause = value;
  if (!value) mSkipNextFrame = true;
}

void ClockWindowBase::Show() {
  if (!TweenAlpha) return;
  TweenAlpha->ResetToBeginning();
  TweenAlpha->PlayForward();
}

void ClockWindowBase::AddTimer(int seconds) {
  // Starts a new count from the time left: 5.5 s left plus 30 gives a total of 35.5 with nothing
  // counted yet.
  mTotalTime = mShowTime + static_cast<float>(seconds);
  mShowTime = mTotalTime;
  mTime = 0.0f;
  Pause(false);
  SetTimeText();
  StopUrgent();
}

bool ClockWindowBase::ShowHintButton() const { return HintButton && HintButton->gameObject()->activeSelf(); }

void ClockWindowBase::ShowHintButton(bool value) { SetActive(HintButton.get(), value); }

}  // namespace vh
