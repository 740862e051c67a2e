#pragma once
// A sub-scene of the pass-through run: a clock that counts up in real time from the run's time
// so far, one radar hint per sub-scene within the run's limit, the pause menu that leaves the
// clock running, and at the sub-scene's end either the next sub-scene or the run's end: coin
// game, the lowest time recorded, the award and the run's ghost.
#include <any>
#include <memory>

#include "modes/passthrough/PassThroughData.h"
#include "modes/runs/RunClickGuard.h"
#include "modes/windows/GamePlayWindow.h"
#include "modes/windows/TimerWindow.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "scene/effects/SceneMarker.h"
#include "scene/loading/IModeLogic.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class ScenePassThroughTimeLogic : public SceneLogicBase, public IModeLogic {
 public:
  static constexpr const char* kTypeName = "ScenePassThroughTimeLogic";
  static constexpr const char* kSetupMenuWindowMini = "SetupMenuWindowMini";
  static constexpr const char* kRunEndLog = "Pass-through run ended: ";
  static constexpr const char* kSubSceneLog = "Pass-through sub-scene completed: ";
  static constexpr const char* kLeftLog = "Pass-through run left: ";
  static constexpr const char* kWrongDataLog = "Pass-through logic given data of another run";

  float ShowTime = 3.0f;
  float StartTime = 4.0f;
  float MissionCompleteDelayTime = 0.5f;

  void ModeSceneInitial(std::shared_ptr<IModeData> data) override;

  void Pause();
  void Resume();
  TimerWindow* GetTimerWindow() const { return mTimerWindow.get(); }
  GamePlayWindow* GetGamePlayWindow() const { return mGamePlayWindow.get(); }
  engine::GameObject* SetupWindow() const { return mSetupWindow.get(); }
  const std::shared_ptr<PassThroughData>& Data() const { return mPassThroughData; }

 protected:
  void OnInitial() override;
  void OnRelease() override;
  void OnHintFindoutInitial(const std::any& button) override;
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  void OnPostBeginInterlude(const std::any& data) override;

  virtual void OnSceneInitial(const std::any&) {}
  virtual engine::Task ShowTimeWindow(float showTime, float startTime);
  virtual void OnTVButtonClick(const std::any& data);
  virtual void OnSceneClick(const std::any& data);
  virtual engine::Task WaitAdWhenEnd();
  virtual void OnHint();
  // Places the radar circle near an unfound key actor.
  virtual void UseProp();
  // The radar circle of an actor, parented as the run wants it.
  virtual SceneMarker* ShowRadar(Actor* actor);

  // The sub-scene's end after the clock has been read: next sub-scene or run end.
  engine::Task EndSubScene();

  engine::Ref<TimerWindow> mTimerWindow;
  engine::Ref<GamePlayWindow> mGamePlayWindow;
  bool mAdWhenEnd = false;
  bool mDisableButton = false;
  RunClickGuard mClickGuard;
  std::shared_ptr<PassThroughData> mPassThroughData;
  engine::Ref<engine::GameObject> mSetupWindow;

 private:
  void OnHintPaid(bool adWhenEnd, bool hint);
  bool RadarLeft() const;
  void LeaveRun();
  void EndRun();

  bool mRadarUsed = false;
};

}  // namespace vh
