/*
 * Forwards time reads and time scale changes to the current Runtime, or to a shared idle state
 * when there is none. A scale set while idle does not carry over to a Runtime created later.
 */
#include "platform/loop/Time.h"

#include <algorithm>

#include "platform/loop/Runtime.h"

namespace engine {
namespace {
TimeState gIdle;
TimeState& State() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->time() : gIdle;
}
}  // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() {
  Runtime* runtime = Runtime::Current();
  // Reads the clock anew, unlike the per-frame values.
  return runtime ? runtime->RealSecondsNow() : 0.0;
}
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float value) { State().timeScale = std::max(0.0f, value); }
int Time::frameCount() { return State().frameCount; }

}  // namespace engine
