#pragma once
// Base tween: advances a factor from 0 to 1 (or back) over a duration after a delay, eases it
// and hands it to the concrete tween. Runs in Update on scaled or real time.
#include <type_traits>

#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/EaseMethod.h"
#include "platform/tween/TweenStyle.h"

namespace engine {

class UITweener : public Component {
 public:
  enum class Direction : int { Reverse = -1, Forward = 1 };

  // Editor-set settings.
  EaseMethod method = EaseMethod::Linear;
  TweenStyle style = TweenStyle::Once;
  AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
  bool ignoreTimeScale = false;  // true: real time, runs while the game is paused
  float delay = 0.0f;            // seconds before each run starts moving
  float duration = 1.0f;         // seconds from 0 to 1

  // Raised each time a run ends (Once and PingPong styles), after the tween disabled itself.
  Delegate<void()> onFinished;

  float tweenFactor() const { return mFactor; }
  void SetTweenFactor(float value) { mFactor = value < 0 ? 0 : (value > 1 ? 1 : value); }
  Direction direction() const { return mDirection; }
  bool isPaused() const { return mPaused; }

  // Sets the direction, enables the tween and advances it by this frame's time at once.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Factor to the start of the current direction (0 forward, 1 reverse), sampled at once;
  // the delay counts again.
  void ResetToBeginning();
  // Back to a fresh forward run: direction forward, factor 0, sampled at once.
  void ResetAll();
  // Paused tweens stay enabled but do not move.
  void Pause() { mPaused = true; }
  void Resume() { mPaused = false; }

  // Clamps, eases (or runs the curve when the method is None) and applies.
  void Sample(float factor, bool isFinished);

  void Update() override;

  // The tween of kind T on the object (added when missing), set to play once forward from the
  // start over the duration and enabled; its method and time scale are left as they are.
  template <class T>
  static T* Begin(GameObject* target, float duration) {
    static_assert(std::is_base_of_v<UITweener, T>);
    if (!target) return nullptr;
    T* tween = target->GetComponent<T>();
    if (!tween) tween = target->AddComponent<T>();
    tween->Restart(duration);
    return tween;
  }

 protected:
  // Receives the eased factor; the typed tweens map it to their value.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  void Restart(float runDuration);
  void Advance(float seconds);
  void Finish(float endFactor);
  float FrameSeconds() const;

  float mFactor = 0.0f;
  Direction mDirection = Direction::Forward;
  float mSweep = 1.0f;  // current way of travel; ping-pong turns it at each end
  int mTurns = 0;
  float mDelayLeft = 0.0f;
  bool mRunStarted = false;
  bool mPaused = false;
  int mLastAdvanceFrame = -1;
};

}  // namespace engine
