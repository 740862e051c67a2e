#pragma once
// The countdown of a timed scene: counts the scene's seconds down while not paused, turns
// urgent near the end (copy of the seconds, loop sound, advert button), carries the hint
// button, and calls its time-out callback at 0. The frame after a resume, an addition or a
// restart is not counted.
#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/interlude/InterludeKinds.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class TimeoutWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "TimeoutWindow";
  // The form of a scene with a negative limit.
  static constexpr const char* kNewWindowName = "NewTimeoutWindow";

  engine::Ref<DynamicEventGameObject> AdButton;
  engine::Ref<DynamicEventGameObject> HintButton;
  engine::Ref<engine::Text> AdTimeText;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Text> TextEffect;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  float Urgent = 0.0f;
  engine::AssetRef<engine::AudioClipAsset> UrgentClip;
  engine::Ref<engine::GameObject> DecreaseImage;
  engine::Ref<engine::GameObject> HintImage;
  engine::Ref<engine::Image> AdIconB;

  // Positions: 0 int seconds, 1 Action time-out, 2 Action advert button, 3 Action hint button,
  // 4 InterludeTipType, 5 int seconds an urgent advert adds, 6 bool urgent allowed.
  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override {}

  void Show();
  // The time left grows by seconds; the clock runs again and the urgent effect stops.
  void AddTimer(int seconds);
  // A fresh count of seconds after a time-out; counts as one more urgent use.
  void ReStartTimer(int seconds);
  void StopUrgent();

  int UsedHint() const { return mUsedHint; }
  int UsedUrgent() const { return mUsedUrgent; }
  bool EnableUrgent() const { return mEnableUrgent; }
  void EnableUrgent(bool value) { mEnableUrgent = value; }
  float AllLifeTime() const { return mAllLifeTime; }
  bool DisableHintButton() const { return mDisableHintButton; }
  void DisableHintButton(bool value) { mDisableHintButton = value; }
  // Seconds left, truncated towards zero.
  int ShowTime() const { return static_cast<int>(mShowTime); }
  float SecondsLeft() const { return mShowTime; }
  bool Pause() const { return mPause; }
  void Pause(bool value);
  bool ShowHintButton() const;
  void ShowHintButton(bool value);
  bool IsUrgent() const { return mUrgent; }
  int UrgentClipId() const { return mUrgentClipId; }

 private:
  engine::Task Counting();
  void SetTimeText();
  void OnAdClick(engine::PointerEventData&);
  void OnHintClick(engine::PointerEventData&);

  int mUrgentClipId = 0;
  int mShownSeconds = -1;
  bool mUrgent = false;
  float mTotalTime = 0.0f;
  int mUrgentTime = 0;
  float mShowTime = 0.0f;
  float mTime = 0.0f;
  Action mFinishedFunc;
  Action mUrgentAdFunc;
  Action mHintFunc;
  int mUsedHint = 0;
  int mUsedUrgent = 0;
  bool mEnableUrgent = false;
  InterludeTipType mTipType = InterludeTipType::Half;
  float mAllLifeTime = 0.0f;
  bool mPause = false;
  bool mSkipNextFrame = false;
  bool mDisableHintButton = false;
  engine::TaskHandle mCounting;
};

}  // namespace vh
