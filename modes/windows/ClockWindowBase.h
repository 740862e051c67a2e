#pragma once
// The clock the countdown of the timed scenes and the timer of the runs share: counts while not
// paused (the first frame and the frame after a resume or an addition are not counted), shows
// whole seconds and turns urgent near the end (a copy of the seconds, the loop sound started
// once, the urgent button shown), carries the hint button, and calls its finished callback
// when a count down reaches 0.
#include "core/startup/GamePropRecords.h"
#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class ClockWindowBase : public WindowBase {
 public:
  engine::Ref<DynamicEventGameObject> HintButton;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Text> TextEffect;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  float Urgent = 0.0f;
  engine::AssetRef<engine::AudioClipAsset> UrgentClip;

  void Show();
  // The time left grows by seconds; the clock runs again and the urgent effect stops.
  void AddTimer(int seconds);
  void StopUrgent();

  // Seconds shown, truncated towards zero.
  int ShowTime() const { return static_cast<int>(mShowTime); }
  bool Pause() const { return mPause; }
  void Pause(bool value);
  bool ShowHintButton() const;
  void ShowHintButton(bool value);
  bool EnableUrgent() const { return mEnableUrgent; }
  void EnableUrgent(bool value) { mEnableUrgent = value; }
  float AllLifeTime() const { return mAllLifeTime; }
  float GetShowTime() const { return mShowTime; }
  int UsedHintCount() const { return mUsedHint; }
  int UsedUrgentCount() const { return mUsedUrgent; }
  // Count real (unscaled) time rather than game time.
  bool RealDeltaTime() const { return mRealDeltaTime; }
  void RealDeltaTime(bool value) { mRealDeltaTime = value; }
  bool IsUrgent() const { return mUrgent; }
  int UrgentClipId() const { return mUrgentClipId; }

 protected:
  // The button the urgent state shows (an advert or an add-time button).
  virtual engine::Component* UrgentButton() const = 0;
  // Seconds this frame adds.
  virtual float FrameDelta() const;
  // The prop's picture of the global UI resources on the image; nothing without one.
  static void SetPropSprite(engine::Image* image, GamePropType prop);
  // False for a clock that counts up and never finishes.
  virtual bool CountsDown() const { return true; }
  virtual void SetTimeText() { SetWholeSecondsText(); }

  engine::Task Counting();
  // The whole seconds left, written only when they change, and the urgent state at t <= Urgent.
  void SetWholeSecondsText();

  bool mUrgent = false;
  int mUrgentClipId = 0;
  int mShownSeconds = -1;
  float mTotalTime = 0.0f;
  float mShowTime = 0.0f;
  float mTime = 0.0f;
  float mAllLifeTime = 0.0f;
  Action mFinishedFunc;
  Action mHintFunc;
  int mUsedHint = 0;
  int mUsedUrgent = 0;
  bool mEnableUrgent = false;
  bool mPause = false;
  bool mSkipNextFrame = false;
  bool mRealDeltaTime = false;
};

}  // namespace vh
