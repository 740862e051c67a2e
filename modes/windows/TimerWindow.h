#pragma once
// The clock of the runs: counts down in whole seconds (urgent near the end, with the add-time
// button) or up in seconds and hundredths, in game or real time, with the run's prop on its
// hint button. Like the countdown, the frame after a resume or an addition is not counted.
#include "core/startup/GamePropRecords.h"
#include "modes/windows/TimerWindow_AddTimeButton.h"
#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class TimerWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "TimerWindow";
  enum class TimerType { Decrease = 0, Accumulate = 1 };

  engine::Ref<engine::CanvasGroup> RootNode;
  engine::Ref<TimerWindow_AddTimeButton> AddTimeButton;
  engine::Ref<DynamicEventGameObject> HintButton;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Text> TextEffect;
  engine::Ref<engine::Text> AccumText1;
  engine::Ref<engine::Text> AccumText2;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  float Urgent = 20.0f;
  engine::AssetRef<engine::AudioClipAsset> UrgentClip;
  engine::Ref<engine::Image> GamePropImage;

  bool OnCreated(const WindowParams& param) override;
  void Initial(TimerType type, float beginTime, bool realDeltaTime, GamePropType prop, Action hintFunc,
               Action finishedFunc);
  void Initial(TimerType type, float beginTime, bool realDeltaTime, int addTime, GamePropType prop, Action hintFunc,
               Action finishedFunc, Action addTimeFunc);
  void Show();
  void AddTimer(int seconds);
  void StopUrgent();

  int ShowTime() const { return static_cast<int>(mShowTime); }
  float GetShowTime() const { return mShowTime; }
  bool Pause() const { return mPause; }
  void Pause(bool value);
  bool ShowHintButton() const;
  void ShowHintButton(bool value);
  int UsedHintCount() const { return mUsedHintCount; }
  int UsedUrgentCount() const { return mUsedUrgentCount; }
  bool EnableUrgent() const { return mEnableUrgent; }
  void EnableUrgent(bool value) { mEnableUrgent = value; }
  float AllLifeTime() const { return mAllLifeTime; }
  bool RealDeltaTime() const { return mRealDeltaTime; }
  void RealDeltaTime(bool value) { mRealDeltaTime = value; }
  bool IsUrgent() const { return mUrgent; }

 private:
  engine::Task Counting();
  void SetTimeText();
  void SetDecreaseText();
  void SetAccumulateText();
  void OnHintClick(engine::PointerEventData&);
  void OnAddTimeClick(engine::PointerEventData&);

  int mUrgentClipId = 0;
  bool mUrgent = false;
  float mTotalTime = 0.0f;
  float mShowTime = 0.0f;
  float mTime = 0.0f;
  Action mFinishedFunc;
  Action mHintFunc;
  Action mAddTimeFunc;
  int mUsedHintCount = 0;
  int mUsedUrgentCount = 0;
  bool mEnableUrgent = false;
  float mAllLifeTime = 0.0f;
  bool mRealDeltaTime = false;
  TimerType mType = TimerType::Decrease;
  bool mPause = false;
  bool mSkipNextFrame = false;
};

}  // namespace vh
