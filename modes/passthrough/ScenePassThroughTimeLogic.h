#pragma once
// A sub-scene of the pass-through run: a clock that counts up in real time from the run's time
// so far, one radar hint per sub-scene within the run's limit, the pause menu that leaves the
// clock running, and at the sub-scene's end either the next sub-scene or the run's end: coin
// game, the lowest time recorded, the award and the run's ghost.
#include <memory>

#include "modes/passthrough/PassThroughData.h"
#include "modes/runs/RunTimerLogic.h"
#include "scene/effects/SceneMarker.h"

namespace vh {

class ScenePassThroughTimeLogic : public RunTimerLogic {
 public:
  static constexpr const char* kTypeName = "ScenePassThroughTimeLogic";
  static constexpr const char* kRunEndLog = "Pass-through run ended: ";
  static constexpr const char* kSubSceneLog = "Pass-through sub-scene completed: ";
  static constexpr const char* kLeftLog = "Pass-through run left: ";
  static constexpr const char* kWrongDataLog = "Pass-through logic given data of another run";

  void ModeSceneInitial(std::shared_ptr<IModeData> data) override;
  const std::shared_ptr<PassThroughData>& Data() const { return mPassThroughData; }

 protected:
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  void OnHint() override;
  void OnPropPaid(bool adWhenEnd, bool hint) override;
  int RoundNumber() const override { return mPassThroughData ? mPassThroughData->FinishedSceneCount : 1; }
  bool TakeWaitForTap() override;
  void LeaveRun() override;

  virtual engine::Task WaitAdWhenEnd();
  // Places the radar circle near an unfound key actor.
  virtual void UseProp();
  // The radar circle of an actor, parented as the run wants it.
  virtual SceneMarker* ShowRadar(Actor* actor);

  // The sub-scene's end after the clock has been read: next sub-scene or run end.
  engine::Task EndSubScene();

  std::shared_ptr<PassThroughData> mPassThroughData;

 private:
  bool RadarLeft() const;
  void EndRun();

  bool mRadarUsed = false;
};

}  // namespace vh
