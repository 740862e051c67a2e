/*
 * Drives a tween's factor between 0 and 1: Update and Play feed frame time to Advance, which
 * spends the delay, moves the factor by the style's rules and hands it to Sample for easing and
 * output. Finish ends a run and reports it. The stored frame number keeps Update from advancing a
 * tween twice in one frame, and mSweep holds the current travel sign, which ping-pong flips while
 * mDirection stays.
 */
#include "platform/tween/UITweener.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/object/Ref.h"

namespace engine {

// Continues from the current factor, so reversing halfway turns back from there.
void UITweener::Play(bool forward) {
  mDirection = forward ? Direction::Forward : Direction::Reverse;
  mSweep = static_cast<float>(mDirection);
  mTurns = 0;
  SetEnabled(true);
  // A tween that already moved this frame only shows its new direction, so no time counts twice.
  if (mLastAdvanceFrame == Time::frameCount()) Sample(mFactor, false);
  else Advance(FrameSeconds());
}

void UITweener::ResetToBeginning() {
  mFactor = mDirection == Direction::Forward ? 0.0f : 1.0f;
  mSweep = static_cast<float>(mDirection);
  mTurns = 0;
  mRunStarted = false;
  Sample(mFactor, false);
}

void UITweener::ResetAll() {
  mDirection = Direction::Forward;
  ResetToBeginning();
}

void UITweener::Restart(float runDuration) {
  duration = runDuration;
  style = TweenStyle::Once;
  mDirection = Direction::Forward;
  mSweep = 1.0f;
  mTurns = 0;
  mFactor = 0.0f;
  mRunStarted = false;
  SetEnabled(true);
}

void UITweener::Sample(float factor, bool isFinished) {
  float t = factor < 0 ? 0 : (factor > 1 ? 1 : factor);
  // Only the input is clamped, so a curve may overshoot the end value.
  float eased = method == EaseMethod::None ? (animationCurve.empty() ? t : animationCurve.Evaluate(t)) : Ease(method, t);
  OnUpdate(eased, isFinished);
}

void UITweener::Update() {
  if (mLastAdvanceFrame == Time::frameCount()) return;
  Advance(FrameSeconds());
}

float UITweener::FrameSeconds() const { return ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime(); }

void UITweener::Advance(float seconds) {
  mLastAdvanceFrame = Time::frameCount();
  if (mPaused) return;
  if (!mRunStarted) {
    mRunStarted = true;
    mDelayLeft = delay;
  }
  if (mDelayLeft > 0.0f) {
    mDelayLeft -= seconds;
    if (mDelayLeft > 0.0f) return;
    // With 0.1 s of delay left and a frame of 0.25 s, 0.15 s go to the run.
    seconds = -mDelayLeft;  // the part of the frame past the delay counts
    mDelayLeft = 0.0f;
  }

  float forwardEnd = mDirection == Direction::Forward ? 1.0f : 0.0f;
  if (duration <= 0.0f) {
    // No length: the run is over at once, whatever the style.
    Finish(forwardEnd);
    return;
  }
  mFactor += mSweep * seconds / duration;

  switch (style) {
    case TweenStyle::Once:
      if (mDirection == Direction::Forward ? mFactor >= 1.0f : mFactor <= 0.0f) {
        Finish(forwardEnd);
        return;
      }
      break;
    case TweenStyle::Loop:
      // Keeps the overshoot: 1.2 restarts at 0.2, and in reverse -0.2 becomes 0.8.
      if (mFactor > 1.0f || mFactor < 0.0f) mFactor -= std::floor(mFactor);
      break;
    case TweenStyle::PingPong:
    case TweenStyle::PingPongLoop:
      while (mFactor > 1.0f || mFactor < 0.0f) {
        // Reflects the overshoot: 1.2 becomes 0.8 and -0.2 becomes 0.2; a long frame may turn
        // several times.
        mFactor = mFactor > 1.0f ? 2.0f - mFactor : -mFactor;
        mSweep = -mSweep;
        ++mTurns;
        if (style == TweenStyle::PingPong && mTurns >= 2) {
          Finish(1.0f - forwardEnd);
          return;
        }
      }
      break;
  }
  Sample(mFactor, false);
}

void UITweener::Finish(float endFactor) {
  mFactor = endFactor;
  mRunStarted = false;  // a later run waits its delay again
  mSweep = static_cast<float>(mDirection);
  mTurns = 0;
  Ref<UITweener> self(this);
  Sample(mFactor, true);
  // Sampling may have destroyed this tween, and then no member may be touched.
  if (!self) return;
  // Off before the handlers run, so one that starts the tween again is not undone.
  SetEnabled(false);
  // Last: a handler may destroy this tween.
  onFinished.Invoke();
}

}  // namespace engine
