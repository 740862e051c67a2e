/*
 * Each update takes at most one triggered transition, then moves the current clip's time forward
 * and sends the events that were passed. Entering a state resets the time, rebuilds the sorted
 * event list and raises a serial number. Event handlers run in the middle of an advance and may
 * call back into the animator, so the serial tells the firing loop that its state is gone. The
 * clip and event pointers point into the controller, which must stay alive while they are used.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Debug.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace engine {
namespace {
constexpr int kMostLapsPerFrame = 100;  // a tiny looping clip on a long frame fires events at most this often
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  mController = std::move(controller);
  mTriggers.clear();
  mStateName.clear();
  mClip = nullptr;
  mEventsByTime.clear();
  // Raised even when no state follows, so that an event loop in progress stops after a handler
  // removes the controller.
  ++mStateSerial;
  if (!mController || mController->states.empty()) return;
  const AnimatorState* state = mController->FindState(mController->defaultState);
  if (!state) state = &mController->states.front();
  EnterState(state->name, mController->FindClip(state->clipName));
}

void Animator::SetTrigger(std::string_view name) { mTriggers.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
  auto it = mTriggers.find(name);
  if (it != mTriggers.end()) mTriggers.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return mTriggers.find(name) != mTriggers.end(); }

bool Animator::Play(std::string_view stateOrClipName) {
  if (mController) {
    // States are searched first, so a state hides a clip of the same name. Playing the current
    // state again restarts it.
    if (const AnimatorState* state = mController->FindState(stateOrClipName)) {
      EnterState(state->name, mController->FindClip(state->clipName));
      return true;
    }
    if (const AnimationClip* clip = mController->FindClip(stateOrClipName)) {
      EnterState(clip->name, clip);
      return true;
    }
  }
  Debug::LogWarning("Animator: no state or clip named " + std::string(stateOrClipName) + " on " +
                    gameObject()->name());
  return false;
}

float Animator::GetClipLength(std::string_view clipName) const {
  const AnimationClip* clip = mController ? mController->FindClip(clipName) : nullptr;
  return clip ? clip->length : 0.0f;
}

float Animator::firstClipLength() const {
  return mController && !mController->animationClips.empty() ? mController->animationClips.front().length : 0.0f;
}

void Animator::EnterState(std::string_view stateName, const AnimationClip* clip) {
  mStateName = std::string(stateName);
  mClip = clip;
  mTime = 0.0f;
  // Lets an event at time 0 fire, which the half-open range (from, to] would leave out.
  mLapStart = true;
  ++mStateSerial;
  mEventsByTime.clear();
  if (!clip) return;
  for (const auto& event : clip->events) mEventsByTime.push_back(&event);
  // Stable, so events with equal times keep their order in the clip.
  std::stable_sort(mEventsByTime.begin(), mEventsByTime.end(),
                   [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
}

bool Animator::TakeTransition() {
  if (!mController || mTriggers.empty()) return false;
  // Transitions out of the current state win over those from any state.
  for (bool fromAny : {false, true}) {
    for (const auto& transition : mController->transitions) {
      bool fromHere = fromAny ? transition.fromState.empty() : transition.fromState == mStateName;
      if (!fromHere || !IsTriggerSet(transition.trigger)) continue;
      const AnimatorState* target = mController->FindState(transition.toState);
      if (!target) {
        Debug::LogWarning("Animator: transition to missing state " + transition.toState);
        // The trigger stays set, so a later transition in the list can still take it.
        continue;
      }
      ResetTrigger(transition.trigger);
      EnterState(target->name, mController->FindClip(target->clipName));
      return true;
    }
  }
  return false;
}

void Animator::Update() {
  TakeTransition();
  if (!mClip) return;
  Advance(std::max(0.0f, Time::deltaTime() * speed));
}

void Animator::Advance(float seconds) {
  float length = std::max(0.0f, mClip->length);
  float from = mTime;
  float to = mTime + seconds;
  // A looping clip of zero length comes here too, since taking laps of length 0 off the time would
  // never use it up.
  if (!mClip->loop || length <= 0.0f) {
    // Once the end is reached, from equals to on later frames and nothing fires again.
    to = std::min(to, length);
    bool lapStart = mLapStart;
    mLapStart = false;
    // Stored before the events fire, because a handler may enter another state and its fresh time
    // must not be overwritten.
    mTime = to;
    FireEvents(from, to, lapStart);
    return;
  }
  for (int lap = 0; lap < kMostLapsPerFrame; ++lap) {
    bool lapStart = mLapStart;
    mLapStart = false;
    if (to < length) {
      mTime = to;
      FireEvents(from, to, lapStart);
      return;
    }
    // With length 1, time 0.8 and a step of 0.5, the end is 1.3: this lap fires (0.8, 1.0], then
    // the next fires [0, 0.3].
    to -= length;
    mTime = to;
    mLapStart = true;
    // On false the animator may be destroyed, so no member is touched after it.
    if (!FireEvents(from, length, lapStart)) return;
    from = 0.0f;
  }
  // Past the lap limit the remaining laps are skipped without events, and only the position within
  // the clip is kept.
  mTime = std::fmod(to, length);
}

bool Animator::FireEvents(float from, float to, bool includeFrom) {
  if (mEventsByTime.empty()) return true;
  Ref<Animator> self(this);
  unsigned serial = mStateSerial;
  // A handler may enter another state, which rebuilds the list: walk a copy.
  std::vector<const AnimationEvent*> events = mEventsByTime;
  std::shared_ptr<const RuntimeAnimatorController> keep = mController;  // clips outlive a controller swap
  for (const AnimationEvent* event : events) {
    bool inside = (event->time > from || (includeFrom && event->time == from)) && event->time <= to;
    if (!inside) continue;
    gameObject()->SendMessage(event->functionName, event->parameter);
    // The reference is tested first, as the serial of a destroyed animator must not be read.
    if (!self || mStateSerial != serial) return false;
  }
  return true;
}

}  // namespace engine
