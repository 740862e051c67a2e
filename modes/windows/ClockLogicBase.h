#pragma once
// What the plays on a clock (the timed scenes, the runs, the endless run) add alike to the
// scene-logic base: the scene events they follow, the clock shown after the begin interlude and
// its pause, the hint paid with the clock paused, the urgent advert for more seconds, the
// frequent-click guard, and the windows closed at the release. The clock carries the hint
// button, so the HUD's stays hidden.
#include <any>
#include <cstddef>

#include "modes/windows/ClockWindowBase.h"
#include "modes/windows/GamePlayWindow.h"
#include "modes/windows/SetupMenuWindowMini.h"
#include "modes/windows/TimeLogicAdWhenEndWindow.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class EventHandler;
class SceneInfo;

class ClockLogicBase : public SceneLogicBase {
 public:
  static constexpr const char* kSetupMenuWindowMini = SetupMenuWindowMini::kWindowName;

  float ShowTime = 3.0f;
  float StartTime = 4.0f;
  float MissionCompleteDelayTime = 0.5f;

  void Pause();
  virtual void Resume();

  GamePlayWindow* GetGamePlayWindow() const { return mGamePlayWindow.get(); }
  engine::GameObject* FrequentlyClickWindow() const { return mFrequentlyClickWindow.get(); }
  std::size_t ClickRecordCount() const { return mClickRecordList.size(); }
  bool DisableButton() const { return mDisableButton; }

 protected:
  // The base registrations, then the scene start, the TV button and the taps.
  void OnInitial() override;
  void OnRelease() override;
  void OnHintFindoutInitial(const std::any& button) override;
  void OnPostBeginInterlude(const std::any& data) override;

  // The play's clock; null until it opens.
  virtual ClockWindowBase* Clock() const = 0;
  virtual void OnSceneInitial(const std::any&) {}
  virtual void OnTVButtonClick(const std::any& data) = 0;
  // Ground and actor taps, both to OnSceneClick.
  virtual void FollowTaps(vh::EventHandler& hub);
  virtual void OnSceneClick(const std::any&) { GuardClick(); }
  // The clock shown showTime seconds after the begin interlude, running at startTime.
  virtual engine::Task ShowTimeWindow(float showTime, float startTime);
  // The seconds a paid urgent advert gives.
  virtual void OnCleanUrgent() {}
  // The row an urgent advert watched is reported against: the scene's own.
  virtual const SceneInfo* AdvertRow() const;

  // True when a hint can be paid for; else message 1047.
  bool CanPayHint();
  // The hint payment, the clock paused while it runs.
  void PayClockHint(TimeLogicAdWhenEndWindow::Finished paid);
  // The clock paused for the rewarded advert: closed early the clock runs again; paid, it is
  // reported and OnCleanUrgent gives the seconds. Without an advert the seconds come free while
  // the game is online, else message 1047 and the clock runs again.
  void OfferUrgentAdvert();
  // The frequent-click guard alone.
  void GuardClick();

  engine::Ref<GamePlayWindow> mGamePlayWindow;
  engine::Ref<engine::GameObject> mFrequentlyClickWindow;
  bool mAdWhenEnd = false;
  bool mDisableButton = false;
};

}  // namespace vh
