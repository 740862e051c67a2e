#pragma once
// Runs a controller's state graph on scaled game time: triggers switch states, each state
// plays its clip, and the clip's events reach the object's components as named messages.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/object/Component.h"

namespace engine {

class Animator : public Component {
 public:
  float speed = 1.0f;  // below 0 counts as 0

  const RuntimeAnimatorController* runtimeAnimatorController() const { return mController.get(); }
  // Starts in the controller's default state.
  void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

  // A trigger stays set until a transition from the current state (or any state) takes it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Enters a state by name, or plays a clip by name; false (and a warning) when neither exists.
  bool Play(std::string_view stateOrClipName);

  const std::string& currentStateName() const { return mStateName; }
  const AnimationClip* currentClip() const { return mClip; }
  float currentTime() const { return mTime; }  // seconds into the current clip
  // Length of the named clip of the controller, 0 when it has none.
  float GetClipLength(std::string_view clipName) const;
  // Length of the controller's first clip, 0 when it has none.
  float firstClipLength() const;

  void Update() override;

 private:
  void EnterState(std::string_view stateName, const AnimationClip* clip);
  bool TakeTransition();
  void Advance(float seconds);
  // Sends the events in (from, to], or [from, to] at the start of a lap; false when a handler
  // changed the state or destroyed the animator.
  bool FireEvents(float from, float to, bool includeFrom);

  std::shared_ptr<const RuntimeAnimatorController> mController;
  std::set<std::string, std::less<>> mTriggers;
  std::string mStateName;
  const AnimationClip* mClip = nullptr;
  std::vector<const AnimationEvent*> mEventsByTime;
  float mTime = 0.0f;
  bool mLapStart = true;
  unsigned mStateSerial = 0;
};

}  // namespace engine
